#include <gtest/gtest.h>

#include "linux/X11NativeKeys.h"

namespace zandrel {
namespace {

// The keys whose Windows code is their place on a US keyboard, by X keycode;
// every other key is named by what it types.
TEST(X11NativeKeys, PlacedKeysByTheirXKeycode) {
    const std::pair<std::uint32_t, int> placed[] = {
        {10, '1'}, {11, '2'}, {12, '3'}, {13, '4'}, {14, '5'}, {15, '6'}, {16, '7'}, {17, '8'},
        {18, '9'}, {19, '0'}, {20, 189}, {21, 187}, {34, 219}, {35, 221}, {47, 186}, {48, 222},
        {49, 192}, {51, 220}, {59, 188}, {60, 190}, {61, 191}, {94, 226}, {50, 16},  {62, 16},
        {37, 17},  {105, 17}, {64, 18},  {108, 18}, {135, 93},
    };
    const X11NativeKeys keys;
    for (const auto& [keycode, code] : placed)
        EXPECT_EQ(keys.PlacedKeyCode(keycode, 0), code) << keycode;
    int others = 0;
    for (std::uint32_t keycode = 0; keycode < 256; ++keycode)
        others += keys.PlacedKeyCode(keycode, 0) != 0;
    EXPECT_EQ(others, static_cast<int>(std::size(placed)));
    EXPECT_EQ(keys.PlacedKeyCode(0, 0xff6b), 3);  // Ctrl+Pause
    EXPECT_EQ(keys.PlacedKeyCode(38, 0x61), 0);   // "a" is named by what it types
}

}  // namespace
}  // namespace zandrel
