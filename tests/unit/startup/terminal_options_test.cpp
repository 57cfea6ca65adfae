/*
 * Checks which words on a command line ask for help or the version, and that the usage text for a
 * terminal is the plain usage text plus further options. Table rows run through one loop, so a
 * failure prints the words of its row.
 */
#include <gtest/gtest.h>

#include "startup/CommandLine.h"
#include "startup/TerminalOptions.h"

namespace zandrel {
namespace {

TEST(FindTerminalOption, HelpAndVersionAnywhereButMinusHOnlyAlone) {
    struct Case {
        std::vector<std::string> arguments;
        TerminalOption expected;
    };
    const Case cases[] = {
        {{}, TerminalOption::None},
        {{"--help"}, TerminalOption::Help},
        {{"/R", "game.ini", "--help"}, TerminalOption::Help},
        {{"-h"}, TerminalOption::Help},
        {{"-H"}, TerminalOption::None},  // the switch /H, as its table writes its dash form
        {{"-h", "game.ini"}, TerminalOption::None},
        {{"--version"}, TerminalOption::Version},
        {{"--help", "--version"}, TerminalOption::Help},
        {{"/?"}, TerminalOption::None},  // keeps its message box
        {{"--helpful.ini"}, TerminalOption::None},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const auto& word : c.arguments) line += word + " ";
        EXPECT_EQ(FindTerminalOption(c.arguments), c.expected) << line;
    }
}

TEST(TerminalUsage, IsTheUsageTextWithLineFeedsThenTheLinuxOptions) {
    const std::string usage = TerminalUsage();
    std::string usageText = kUsageText;
    std::erase(usageText, '\r');
    // Stops the test on a mismatch, because the search below skips exactly usageText.size()
    // characters and relies on this prefix.
    ASSERT_TRUE(usage.starts_with(usageText));
    EXPECT_EQ(usage.find('\r'), std::string::npos);
    // Starting after the prefix proves that the option's line is in the added part.
    EXPECT_NE(usage.find("--version  :  Print the version and exit.\n", usageText.size()),
              std::string::npos);
}

}  // namespace
}  // namespace zandrel
