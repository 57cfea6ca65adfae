// A held key counts once in every capture dialog.
#include <gtest/gtest.h>

#include "keys/HeldKey.h"

namespace zandrel {
namespace {

KeyEventIn Press(int keyCode, std::uint32_t scanCode, std::uint64_t time) {
    return {.press = true, .scanCode = scanCode, .timestamp = time, .keyCode = keyCode};
}
KeyEventIn Release(int keyCode, std::uint32_t scanCode, std::uint64_t time) {
    return {.press = false, .scanCode = scanCode, .timestamp = time, .keyCode = keyCode};
}

// What the dialog handles, written "+A" for a press of key code 65, "-A" for a release.
std::string Handled(const std::vector<KeyEventIn>& events) {
    std::string text;
    for (const KeyEventIn& event : events)
        text += std::string(event.press ? "+" : "-") + static_cast<char>(event.keyCode);
    return text;
}

TEST(HeldKeyTest, AHeldKeyIsOnePressAndOneRelease) {
    HeldKeyFilter filter;
    std::vector<KeyEventIn> handled;
    auto take = [&](KeyEventIn event) {
        for (const KeyEventIn& now : filter.Take(event)) handled.push_back(now);
    };
    take(Press('A', 38, 100));
    // Repeats the toolkit flags, and a pair it missed (same key, same moment).
    KeyEventIn flagged = Release('A', 38, 600);
    flagged.autoRepeat = true;
    take(flagged);
    take(Release('A', 38, 650));
    take(Press('A', 38, 650));
    EXPECT_EQ(Handled(handled), "+A");
    // The real release waits for its pair, then counts.
    take(Release('A', 38, 900));
    EXPECT_TRUE(filter.Holding());
    EXPECT_EQ(Handled(handled), "+A");
    handled.push_back(*filter.TakeHeldRelease());
    EXPECT_EQ(Handled(handled), "+A-A");
    EXPECT_FALSE(filter.TakeHeldRelease().has_value());
}

TEST(HeldKeyTest, AHeldBackReleaseComesBeforeTheNextKey) {
    struct Case {
        const char* what;
        KeyEventIn next;
        const char* handled;
    };
    const Case cases[] = {
        {"another key", Press('B', 56, 900), "-A+B"},
        {"the same key later", Press('A', 38, 901), "-A+A"},
        {"another key's release", Release('B', 56, 900), "-A"},
    };
    for (const Case& c : cases) {
        HeldKeyFilter filter;
        filter.Take(Press('A', 38, 100));
        EXPECT_TRUE(filter.Take(Release('A', 38, 900)).empty());
        EXPECT_EQ(Handled(filter.Take(c.next)), c.handled) << c.what;
    }
}

TEST(HeldKeyTest, SyntheticEventsWithoutAScanCodeGoThroughAtOnce) {
    HeldKeyFilter filter;
    EXPECT_EQ(Handled(filter.Take(Press('A', 0, 0))), "+A");
    EXPECT_EQ(Handled(filter.Take(Release('A', 0, 0))), "-A");
    EXPECT_FALSE(filter.Holding());
}

}  // namespace
}  // namespace zandrel
