/*
 * Checks that a list of font families is cut down to its first installed one, matched without
 * regard to case, and comes back whole when none is installed.
 */
#include <gtest/gtest.h>

#include <QFontDatabase>

#include "dialogs/FontFamily.h"

namespace zandrel {
namespace {

TEST(FamilyToUse, TheFirstInstalledFamilyAloneElseTheWholeList) {
    const QStringList installed = QFontDatabase::families();
    ASSERT_FALSE(installed.isEmpty());
    QString family = installed.first();
    // Without " [" indexOf gives -1, and left(-1) keeps the whole name.
    family = family.left(family.indexOf(QLatin1String(" [")));  // as a font names it
    const QString missing = QStringLiteral("No Such Family Zandrel");

    EXPECT_EQ(FamilyToUse({missing, family.toUpper(), installed.last()}),
              QStringList{family.toUpper()});
    EXPECT_EQ(FamilyToUse({family, missing}), QStringList{family});
    const QStringList none = {missing, missing + QStringLiteral(" 2")};
    EXPECT_EQ(FamilyToUse(none), none);
}

}  // namespace
}  // namespace zandrel
