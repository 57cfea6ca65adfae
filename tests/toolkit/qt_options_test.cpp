/*
 * Builds real QApplication objects from made-up command lines and looks at the words they leave
 * behind, since Qt removes the options it knows from argv. One test checks that Qt's options
 * vanish together with their values, the other that Zandrel's switches and dashed profile names
 * pass through unchanged and are then classified as expected.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "startup/CommandLine.h"

namespace zandrel {
namespace {

// The words Zandrel reads when started with `line`: like main(), what the
// application object leaves in argv once Qt took its own options out.
std::vector<std::string> WordsLeftByQt(std::vector<std::string> line) {
    // The offscreen platform lets the tests run without a display. Qt takes these two words out
    // again, so they do not show in the result.
    line.insert(line.begin(), {"zandrel", "-platform", "offscreen"});
    std::vector<char*> argv;
    // The pointers lead into the strings of `line`, which must not change from here on.
    for (std::string& word : line) argv.push_back(word.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(line.size());
    // QApplication takes argc by reference and lowers it. For "-style Fusion /R" it goes from 6 to
    // 2, which leaves the program name and "/R".
    const QApplication app(argc, argv.data());
    return {argv.begin() + 1, argv.begin() + argc};
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

TEST(QtOptions, AreNotLeftForZandrelWhereverTheyStand) {
    // The line mixes options that take the next word, such as -stylesheet, with some that stand
    // alone, such as -reverse, so a value left behind or a word taken too many would show.
    const std::vector<std::string> left = WordsLeftByQt(
        Words("-style Fusion /R -stylesheet none.qss a.ini -reverse -qwindowtitle Title "
              "--style Fusion -qwindowgeometry 640x480 -session s1 -K -qwindowicon none.png "
              "-widgetcount -platformtheme none b.ski"));
    EXPECT_EQ(left, (std::vector<std::string>{"/R", "a.ini", "-K", "b.ski"}));
}

TEST(QtOptions, LeaveEveryZandrelSwitchAndDashedProfileName) {
    struct Case {
        const char* word;
        WordKind kind;
    };
    // Near misses matter here: "-reverse.ini" begins like a Qt option, and "-R" is a profile name
    // although "/R" is a switch.
    const Case cases[] = {
        {"-H", WordKind::Switch},          {"-m", WordKind::Switch},
        {"-O", WordKind::Switch},          {"-k", WordKind::Switch},
        {"-/A", WordKind::Switch},         {"-C", WordKind::Switch},
        {"-g", WordKind::Switch},          {"-?", WordKind::Usage},
        {"/R", WordKind::Switch},          {"/h", WordKind::Switch},
        {"-R", WordKind::ProfileName},     {"-reverse.ini", WordKind::ProfileName},
        {"-x.ski", WordKind::ProfileName}, {"-", WordKind::ProfileName},
        {"--", WordKind::ProfileName},
    };
    std::vector<std::string> line;
    for (const Case& c : cases) line.emplace_back(c.word);
    const std::vector<std::string> left = WordsLeftByQt(line);
    // Classifying makes sense only if no word was lost, so a difference ends the test here.
    ASSERT_EQ(left, line);
    CommandLineFlags flags;
    for (const Case& c : cases) EXPECT_EQ(ApplyCommandWord(c.word, flags), c.kind) << c.word;
}

}  // namespace
}  // namespace zandrel
