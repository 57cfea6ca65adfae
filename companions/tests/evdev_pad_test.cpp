// A real pad's reports as the kernel hands them to a reader, here through a
// pipe: each report ending in SYN_REPORT is one change of the controls.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/input.h>
#include <unistd.h>

#include <vector>

#include "padinput/EvdevPad.h"

namespace zandrel::companion {
namespace {

// The DragonRise SNES replica: ten buttons, the d-pad on two axes at 127.
const std::string kDragonRise =
    "03000000790000001100000010010000,Retrolink SNES Controller,a:b2,b:b1,back:b8,dpdown:+a1,"
    "dpleft:-a0,dpright:+a0,dpup:-a1,leftshoulder:b4,rightshoulder:b5,start:b9,x:b3,y:b0,";

class EvdevPadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        int ends[2];
        ASSERT_EQ(::pipe2(ends, O_NONBLOCK | O_CLOEXEC), 0);
        writer_ = ends[1];
        DeviceCapabilities caps;
        for (int i = 0; i < 10; ++i) caps.keys.push_back(BTN_TRIGGER + i);
        caps.axes = {{ABS_X, 0, 255, 0, 15, 0}, {ABS_Y, 0, 255, 0, 15, 0}};
        pad_ =
            EvdevPad::FromDescriptor(ends[0], "usb-1", BindingsOfMapping(kDragonRise, caps), caps);
    }
    void TearDown() override {
        if (writer_ >= 0) ::close(writer_);
    }
    void Send(std::vector<input_event> events) {
        const auto bytes = events.size() * sizeof(input_event);
        ASSERT_EQ(::write(writer_, events.data(), bytes), static_cast<ssize_t>(bytes));
    }
    static input_event Event(int type, int code, int value) {
        input_event event{};
        event.type = static_cast<__u16>(type);
        event.code = static_cast<__u16>(code);
        event.value = value;
        return event;
    }
    static input_event Report() { return Event(EV_SYN, SYN_REPORT, 0); }
    static ControlState Of(std::initializer_list<Control> controls) {
        ControlState state;
        for (Control c : controls) state.set(static_cast<int>(c));
        return state;
    }
    // The changes the pad reads now, as the states after each.
    std::vector<ControlState> Read() {
        std::vector<ControlState> after;
        EXPECT_TRUE(
            pad_->Read([&](ControlState, ControlState now, auto) { after.push_back(now); }));
        return after;
    }

    int writer_ = -1;
    std::unique_ptr<EvdevPad> pad_;
};

TEST_F(EvdevPadTest, EachReportIsOneChange) {
    EXPECT_EQ(pad_->State(), ControlState());
    // Up and Right in one report, then back to the centre in one.
    Send({Event(EV_ABS, ABS_X, 255), Event(EV_ABS, ABS_Y, 0), Report()});
    EXPECT_EQ(Read(), (std::vector{Of({Control::Up, Control::Right})}));
    Send({Event(EV_ABS, ABS_X, 127), Event(EV_ABS, ABS_Y, 127), Report()});
    EXPECT_EQ(Read(), (std::vector{ControlState()}));

    // A press and its release read at once stay two changes; a scan code, a
    // report that changes nothing and an unmapped button make none.
    Send({Event(EV_MSC, MSC_SCAN, 0x90003), Event(EV_KEY, BTN_THUMB2, 1), Report(),
          Event(EV_KEY, BTN_THUMB2, 0), Report(), Report(), Event(EV_KEY, BTN_BASE, 1), Report()});
    EXPECT_EQ(Read(), (std::vector{Of({Control::South}), ControlState()}));
}

TEST_F(EvdevPadTest, EventsDroppedByTheKernelAreSkippedToTheNextReport) {
    // Between SYN_DROPPED and the next report nothing counts (East's press);
    // then the state is read again from the device (which a pipe cannot tell:
    // X stays as it was) and reports count again.
    Send({Event(EV_KEY, BTN_TRIGGER, 1), Event(EV_SYN, SYN_DROPPED, 0), Event(EV_KEY, BTN_THUMB, 1),
          Report(), Event(EV_KEY, BTN_TOP, 1), Report()});
    EXPECT_EQ(Read(), (std::vector{Of({Control::North}), Of({Control::North, Control::West})}));
}

TEST(EvdevPad, ADeviceWhoseReadsFailIsGone) {
    // Reading a folder fails as reading an unplugged device does.
    auto gone = EvdevPad::FromDescriptor(::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC), "x",
                                         PadBindings{}, DeviceCapabilities{});
    EXPECT_FALSE(gone->Read([](ControlState, ControlState, auto) {}));
}

}  // namespace
}  // namespace zandrel::companion
