#include <gtest/gtest.h>

#include "startup/HandOver.h"

namespace zandrel {
namespace {

TEST(HandOverTest, OnlyAStartWithoutWordsHandsOver) {
    struct Case {
        std::vector<std::string> arguments;
        bool handsOver;
    } cases[] = {{{}, true},         {{""}, true},        {{" ", "\t"}, true}, {{"/K"}, false},
                 {{"a.ini"}, false}, {{"", "/?"}, false}, {{" /R "}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(HandsOverToRunning(c.arguments), c.handsOver)
            << ::testing::PrintToString(c.arguments);
}

TEST(HandOverTest, TheAddressNamesUserAndDisplayInAPrivateFolder) {
    struct Case {
        const char* runtime;
        unsigned user;
        const char* display;
        const char* address;
    } cases[] = {
        {"/run/user/1000", 1000, ":0", "/run/user/1000/zandrel-1000-:0.socket"},
        {"/run/user/1000", 1000, ":0.1", "/run/user/1000/zandrel-1000-:0.socket"},
        {"/run/user/7", 7, "host.example:12.0", "/run/user/7/zandrel-7-host.example:12.socket"},
        {"", 1000, ":3", "/tmp/zandrel-1000/zandrel-1000-:3.socket"},
        {"relative/run", 1000, ":3", "/tmp/zandrel-1000/zandrel-1000-:3.socket"},
        {"/r", 5, "/private/launch/x:0", "/r/zandrel-5-_private_launch_x:0.socket"},
        {"/r", 5, "", "/r/zandrel-5-none.socket"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HandOverAddress(c.runtime, "/tmp", c.user, c.display), c.address) << c.display;
}

}  // namespace
}  // namespace zandrel
