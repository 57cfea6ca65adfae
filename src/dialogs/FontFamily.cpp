#include "dialogs/FontFamily.h"

#include <QFontDatabase>
#include <QSet>

namespace zandrel {
namespace {

// The installed families by name, without case. The names the database
// gives a family with several foundries, "Family [Foundry]", count as
// "Family" too.
const QSet<QString>& InstalledFamilies() {
    static const QSet<QString> installed = [] {
        QSet<QString> names;
        for (const QString& family : QFontDatabase::families()) {
            const QString name = family.toCaseFolded();
            names.insert(name);
            const qsizetype foundry = name.indexOf(QLatin1String(" ["));
            if (foundry > 0) names.insert(name.left(foundry));
        }
        return names;
    }();
    return installed;
}

}  // namespace

QStringList FamilyToUse(const QStringList& preferred) {
    for (const QString& family : preferred)
        if (InstalledFamilies().contains(family.toCaseFolded())) return {family};
    return preferred;
}

}  // namespace zandrel
