// The lines of the local channel: what makes a whole request, what waits
// for more, and what is refused.
#include <gtest/gtest.h>

#include "platform/LocalMessage.h"

namespace zandrel {
namespace {

TEST(LocalMessageTest, ALineIsWholePartialOrMalformed) {
    const std::string tooLong = "open /" + std::string(kMaxLocalLine, 'a') + "\n";
    struct Case {
        std::string received;
        LineState state;
        LocalMessage message;
    } cases[] = {
        {"state\n", LineState::Whole, {"state", ""}},
        {"open /home/a b/p.ski\n", LineState::Whole, {"open", "/home/a b/p.ski"}},
        {"show  two blanks\n", LineState::Whole, {"show", " two blanks"}},
        {"", LineState::Partial, {}},
        {"sta", LineState::Partial, {}},
        {"open /home/a", LineState::Partial, {}},
        {"\n", LineState::Malformed, {}},
        {"open \n", LineState::Malformed, {}},
        {"Open /x\n", LineState::Malformed, {}},
        {"op3n\n", LineState::Malformed, {}},
        {"Op", LineState::Malformed, {}},  // can never become a word
        {"state\r\n", LineState::Malformed, {}},
        {std::string("open /a\0b\n", 10), LineState::Malformed, {}},
        {"state\nclose\n", LineState::Malformed, {}},
        {"state\nc", LineState::Malformed, {}},
        {tooLong, LineState::Malformed, {}},
        {tooLong.substr(0, kMaxLocalLine + 5), LineState::Malformed, {}},
    };
    for (const auto& c : cases) {
        const ReceivedLine line = ReadLocalLine(c.received);
        EXPECT_EQ(line.state, c.state) << c.received;
        EXPECT_EQ(line.message, c.message) << c.received;
    }
}

TEST(LocalMessageTest, AMessageReadsBackFromItsLine) {
    for (const LocalMessage& message :
         {LocalMessage{"state", ""}, LocalMessage{"open", "/a b/ü.ski"},
          LocalMessage{"show", "token:1-2"}}) {
        const std::string line = LineOf(message);
        EXPECT_EQ(line.back(), '\n');
        const ReceivedLine read = ReadLocalLine(line);
        EXPECT_EQ(read.state, LineState::Whole);
        EXPECT_EQ(read.message, message);
        // Every cut short of the end waits for the rest.
        for (size_t cut = 0; cut < line.size(); ++cut)
            EXPECT_EQ(ReadLocalLine(line.substr(0, cut)).state, LineState::Partial) << cut;
    }
}

}  // namespace
}  // namespace zandrel
