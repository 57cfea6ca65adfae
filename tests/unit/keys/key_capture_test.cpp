#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keys/KeyCapture.h"

namespace zandrel {
namespace {

// One key event as a capture box receives it.
struct Event {
    bool down;
    int code;
    int mask;
};
constexpr Event Down(int code, int mask = 0) {
    return {true, code, mask};
}
constexpr Event Up(int code, int mask = 0) {
    return {false, code, mask};
}
constexpr int kShift = 16, kCtrl = 17, kTab = 9, kF1 = 112, kA = 65, kB = 66, kC = 67;

// The names a definition box captures from the events, in order.
std::vector<std::string> CaptureInDefinitionBox(SharedState& shared,
                                                const std::vector<Event>& events) {
    std::vector<std::string> names;
    for (const Event& e : events) {
        const std::string name = e.down ? DefinitionBoxKeyDown(shared, e.code)
                                        : DefinitionBoxKeyUp(shared, e.code, e.mask).name;
        if (!name.empty()) names.push_back(name);
    }
    return names;
}

TEST(DefinitionBoxCapture, Sequences) {
    using Names = std::vector<std::string>;
    struct Case {
        const char* what;
        std::vector<Event> events;
        Names names;
    } cases[] = {
        {"Shift+A gives only A", {Down(kShift, 1), Down(kA, 1), Up(kA, 1), Up(kShift)}, {"A"}},
        {"Shift alone", {Down(kShift, 1), Up(kShift)}, {"lshift"}},
        {"Ctrl+F1: F1 has no name, so Ctrl counts",
         {Down(kCtrl, 2), Down(kF1, 2), Up(kF1, 2), Up(kCtrl)},
         {"lctrl"}},
        {"Shift+Ctrl+A gives the unshifted name",
         {Down(kShift, 1), Down(kCtrl, 3), Down(kA, 3), Up(kA, 3), Up(kCtrl, 1), Up(kShift)},
         {"a"}},
        {"Tab on its key-down", {Down(kTab)}, {"tab"}},
        {"A, B and C in a row",
         {Down(kA), Up(kA), Down(kB), Up(kB), Down(kC), Up(kC)},
         {"a", "b", "c"}},
        {"a key-up whose key-down was not seen", {Up(kA)}, {"a"}},
        {"a modifier released whose key-down was not seen", {Up(kShift)}, {}},
        {"Shift released after Tab", {Down(kShift, 1), Down(kTab, 1), Up(kShift)}, {"tab"}},
    };
    for (const auto& c : cases) {
        SharedState shared;
        EXPECT_EQ(CaptureInDefinitionBox(shared, c.events), c.names) << c.what;
    }
}

TEST(DefinitionBoxCapture, KeyHeldAndIgnoredModifiers) {
    SharedState shared;
    EXPECT_TRUE(DefinitionBoxKeyUp(shared, kShift, 0).ignored);
    EXPECT_FALSE(shared.KeyHeld);
    EXPECT_EQ(DefinitionBoxKeyDown(shared, kF1), "");
    EXPECT_TRUE(shared.KeyHeld);
    const DefinitionKeyUp unnamed = DefinitionBoxKeyUp(shared, kF1, 0);
    EXPECT_FALSE(unnamed.ignored);
    EXPECT_EQ(unnamed.name, "");
    EXPECT_TRUE(shared.KeyHeld);  // an unnamed key keeps it
    EXPECT_EQ(DefinitionBoxKeyUp(shared, kA, 0).name, "a");
    EXPECT_FALSE(shared.KeyHeld);
}

TEST(PressKeyBox, CapturesOneName) {
    struct Case {
        const char* what;
        std::vector<Event> events;
        bool closed;
        const char* repeatKey;
    } cases[] = {
        {"released without its key-down being seen", {Up(kA)}, false, "old"},
        {"a named key", {Down(kA), Up(kA)}, true, "a"},
        {"Shift+A", {Down(kShift, 1), Down(kA, 1), Up(kA, 1)}, true, "A"},
        {"Shift alone", {Down(kShift, 1), Up(kShift)}, true, "lshift"},
        {"Tab on its key-down", {Down(kTab)}, true, "tab"},
        {"a key without a name", {Down(kF1), Up(kF1)}, false, "old"},
    };
    for (const auto& c : cases) {
        SharedState shared;
        shared.RepeatKey = "old";
        bool closed = false;
        for (const Event& e : c.events) {
            if (closed) break;
            closed = e.down
                         ? PressKeyBoxKeyDown(shared, e.code)
                         : PressKeyBoxKeyUp(shared, e.code, e.mask) == PressKeyUp::ClearBoxAndClose;
        }
        EXPECT_EQ(closed, c.closed) << c.what;
        EXPECT_EQ(shared.RepeatKey, c.repeatKey) << c.what;
    }
}

TEST(PressKeyBox, KeyUpOutcomes) {
    SharedState shared;
    EXPECT_EQ(PressKeyBoxKeyUp(shared, kA, 0), PressKeyUp::Ignored);
    shared.KeyHeld = true;
    EXPECT_EQ(PressKeyBoxKeyUp(shared, kF1, 0), PressKeyUp::ClearBox);
    EXPECT_EQ(PressKeyBoxKeyUp(shared, kA, 0), PressKeyUp::ClearBoxAndClose);
    EXPECT_TRUE(shared.KeyHeld);  // the Press Key box leaves it set
}

}  // namespace
}  // namespace zandrel
