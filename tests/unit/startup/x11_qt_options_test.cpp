#include "startup/X11QtOptions.h"

#include <gtest/gtest.h>

namespace zandrel {
namespace {

using Words = std::vector<std::string>;

// What Qt's X11 platform leaves of each command line (as measured with Qt
// 6.4's xcb plugin).
TEST(X11QtOptionsTest, LeavesWhatQtsX11PlatformLeaves) {
    const struct {
        Words given;
        Words left;
    } cases[] = {
        {{"-display", ":1"}, {}},
        {{"a.ski", "--display", ":1", "b.ski"}, {"a.ski", "b.ski"}},
        {{"-name", "z", "-visual", "33", "/R"}, {"/R"}},
        {{"-title", "t", "-geometry", "9x9", "-nograb", "-dograb", "a"}, {"a"}},
        // Without a value, -display, -name and -visual stay; -title and -geometry go.
        {{"a", "-display"}, {"a", "-display"}},
        {{"a", "--name"}, {"a", "--name"}},
        {{"a", "-title"}, {"a"}},
        {{"a", "-geometry"}, {"a"}},
        // Only the whole word counts.
        {{"-name=x", "---name", "x", "-displays", "-", "--"},
         {"-name=x", "---name", "x", "-displays", "-", "--"}},
        {{"./-name", "x"}, {"./-name", "x"}},
    };
    for (const auto& c : cases) EXPECT_EQ(WithoutX11QtOptions(c.given), c.left) << c.given[0];
}

}  // namespace
}  // namespace zandrel
