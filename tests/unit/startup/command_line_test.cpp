#include <gtest/gtest.h>

#include "startup/CommandLine.h"

namespace zandrel {
namespace {

TEST(SplitCommandLine, SplitsAtBlanksAndTabsIntoPositionsOneToTen) {
    const auto words = SplitCommandLine("  /r\tmy file.ini  \"q\" ");
    ASSERT_EQ(words.size(), 11u);
    EXPECT_EQ(words[0], "");
    EXPECT_EQ(words[1], "/r");
    EXPECT_EQ(words[2], "my");
    EXPECT_EQ(words[3], "file.ini");
    EXPECT_EQ(words[4], "\"q\"");  // quotes mean nothing
    EXPECT_EQ(words[5], "");
}

TEST(SplitCommandLine, StopsAfterTheMaximumCount) {
    const auto words = SplitCommandLine("1 2 3 4 5 6 7 8 9 10 11 12");
    ASSERT_EQ(words.size(), 11u);
    EXPECT_EQ(words[10], "10");
    EXPECT_EQ(SplitCommandLine("a b c", 2)[3], "");
    EXPECT_EQ(SplitCommandLine("").size(), 11u);
}

TEST(ApplyCommandWord, SetsTheFlagsOfTheSwitchTable) {
    struct Case {
        std::vector<std::string> words;
        CommandLineFlags expected;
    };
    auto flags = [](auto change) {
        CommandLineFlags f;
        change(f);
        return f;
    };
    const Case cases[] = {
        {{"/m", "/O"}, flags([](auto& f) { f.AutoClickAbout9X = true; })},
        {{"/O", "-m"}, flags([](auto& f) { f.AutoMinimize9X = true; })},
        {{"/h"}, flags([](auto&) {})},
        {{"/k", "/a", "/r", "/c", "/g"}, flags([](auto& f) {
             f.AutoMinimizeOnLoad = f.AutoActivate9X = f.AutoRun = true;
             f.AutoCloseAfterRun = f.AutoReturnFocus = true;
         })},
        {{"-/A", "-K", "-C", "-G"}, flags([](auto& f) {
             f.AutoActivate9X = f.AutoMinimizeOnLoad = f.AutoCloseAfterRun = true;
             f.AutoReturnFocus = true;
         })},
    };
    for (const auto& c : cases) {
        CommandLineFlags f;
        for (const auto& w : c.words) EXPECT_EQ(ApplyCommandWord(w, f), WordKind::Switch) << w;
        EXPECT_EQ(f.AutoRun, c.expected.AutoRun);
        EXPECT_EQ(f.AutoCloseAfterRun, c.expected.AutoCloseAfterRun);
        EXPECT_EQ(f.AutoMinimizeOnLoad, c.expected.AutoMinimizeOnLoad);
        EXPECT_EQ(f.AutoActivate9X, c.expected.AutoActivate9X);
        EXPECT_EQ(f.AutoClickAbout9X, c.expected.AutoClickAbout9X);
        EXPECT_EQ(f.AutoMinimize9X, c.expected.AutoMinimize9X);
        EXPECT_EQ(f.AutoHide9X, c.expected.AutoHide9X);
        EXPECT_EQ(f.AutoReturnFocus, c.expected.AutoReturnFocus);
    }
}

TEST(ApplyCommandWord, TellsUsageEmptyAndProfileNames) {
    CommandLineFlags f;
    EXPECT_EQ(ApplyCommandWord("/?", f), WordKind::Usage);
    EXPECT_EQ(ApplyCommandWord("-?", f), WordKind::Usage);
    EXPECT_EQ(ApplyCommandWord("", f), WordKind::Empty);
    EXPECT_EQ(ApplyCommandWord("-R", f), WordKind::ProfileName);
    EXPECT_EQ(ApplyCommandWord("/x", f), WordKind::ProfileName);
    EXPECT_EQ(ApplyCommandWord("game.ini", f), WordKind::ProfileName);
}

TEST(UsageText, HasTwelveLinesEndedByCrLf) {
    const std::string text = kUsageText;
    int lines = 0;
    for (std::size_t pos = 0; (pos = text.find("\r\n", pos)) != std::string::npos; pos += 2)
        ++lines;
    EXPECT_EQ(lines, 12);
    EXPECT_TRUE(text.ends_with("/?  :  Get this message.\r\n"));
}

}  // namespace
}  // namespace zandrel
