#include <gtest/gtest.h>

#include "profile/CommandError.h"
#include "profile/Paths.h"
#include "profile/SlotNames.h"
#include "profile/Text.h"

namespace zandrel {
namespace {

TEST(RemoveSpaces, DropsEveryBlankButKeepsTabs) {
    EXPECT_EQ(RemoveSpaces("  a b  c "), "abc");
    EXPECT_EQ(RemoveSpaces("   "), "");
    EXPECT_EQ(RemoveSpaces("a\tb c"), "a\tbc");
}

TEST(FolderOf, KeepsTheFinalSeparator) {
    EXPECT_EQ(FolderOf("/games/snes/go.exe"), "/games/snes/");
    EXPECT_EQ(FolderOf("/x.ini"), "/");
    EXPECT_THROW(FolderOf("go.exe"), CommandError);
}

TEST(FileKindOf, IsTheLastThreeCharactersInUpperCase) {
    EXPECT_EQ(FileKindOf("/a/b.ini"), "INI");
    EXPECT_EQ(FileKindOf("B.Ski"), "SKI");
    EXPECT_EQ(FileKindOf("x"), "X");
}

TEST(LeadingNumber, ReadsTheNumberATextStartsWith) {
    EXPECT_EQ(LeadingNumber("12abc"), 12);
    EXPECT_EQ(LeadingNumber("1.5"), 1.5);
    EXPECT_EQ(LeadingNumber("abc"), 0);
    EXPECT_EQ(LeadingNumber(" -3"), -3);
    EXPECT_EQ(PlainDecimal(1.5), "1.5");
    EXPECT_EQ(PlainDecimal(2), "2");
}

TEST(SlotNames, AreExactAndCaseSensitive) {
    const auto a2 = FindSlot("A2");
    ASSERT_TRUE(a2);
    EXPECT_EQ(a2->pad, Pad::Snes2);
    EXPECT_FALSE(a2->diagonal);
    EXPECT_FALSE(FindSlot("a2"));
    EXPECT_FALSE(FindSlot("Select3"));
    EXPECT_FALSE(FindSlot("M"));
    const auto diag = FindSlot("DownLeft3");
    ASSERT_TRUE(diag);
    EXPECT_TRUE(diag->diagonal);
    EXPECT_EQ(diag->pad, Pad::Side);
    int count = 0;
    for (Pad pad : kPads) count += static_cast<int>(PadButtons(pad).size()) + 4;
    EXPECT_EQ(count, 50);
}

}  // namespace
}  // namespace zandrel
