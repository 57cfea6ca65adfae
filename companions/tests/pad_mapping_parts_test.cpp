// The three parts of a running mapping, each alone: the engine's feed, the
// assignment of devices to profile pads, and the pads' thread.
#include <gtest/gtest.h>
#include <linux/input-event-codes.h>
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>

#include "mapping/EngineFeed.h"
#include "mapping/PadAssigner.h"
#include "padinput/PadThread.h"

namespace zandrel::companion {
namespace {

// Writes each press as "+code " and each release as "-code " into one string, so a single
// comparison checks which keys were sent, in which direction and in what order. KEY_B going down
// and up reads "+48 -48 ".
class RecordingSink : public KeySink {
  public:
    void Key(std::uint16_t code, bool down) override {
        typed += (down ? "+" : "-") + std::to_string(code) + " ";
    }
    void Flush() override {}
    // The exchange empties the string as it hands it over, so an expectation sees only what was
    // typed since the previous Take.
    std::string Take() { return std::exchange(typed, {}); }
    std::string typed;
};

// The enum's value is the index into the state, so a control not listed keeps what a fresh
// ControlState holds.
ControlState Held(std::initializer_list<Control> controls) {
    ControlState state;
    for (Control control : controls) state[static_cast<int>(control)] = true;
    return state;
}

std::string Down(int code) {
    return "+" + std::to_string(code) + " ";
}
std::string Up(int code) {
    return "-" + std::to_string(code) + " ";
}

class EngineFeedTest : public ::testing::Test {
  protected:
    EngineFeedTest() {
        profile.SetButton(Pad::Snes1, "B", "b");  // the south button
        profile.SetButton(Pad::Snes1, "A", "a");  // the east one
        profile.SetButton(Pad::Snes1, "Up", "up");
        profile.SetButton(Pad::Snes1, "Right", "right");
        profile.SetDiagonal(Pad::Snes1, Diagonal::UpRight, "pgup");
        profile.SetButton(Pad::Side, "A", "x");  // the south button of the SideWinder
        feed = std::make_unique<EngineFeed>(profile, std::array{true, true, true}, true, sink);
    }
    // Each change carries the same default time point, so no time passes between the events of a
    // test.
    void Change(Pad pad, ControlState before, ControlState after) {
        feed->ControlsChanged(pad, before, after, Engine::TimePoint{});
    }

    Profile profile;
    RecordingSink sink;
    // Declared after the sink and so destroyed before it: the feed still sends key releases while
    // it is being destroyed.
    std::unique_ptr<EngineFeed> feed;
};

TEST_F(EngineFeedTest, ControlsPlayTheProfileButtonsOfTheirPad) {
    Change(Pad::Snes1, {}, Held({Control::South}));
    EXPECT_EQ(sink.Take(), Down(KEY_B));
    // The same control gives another key here, since South is B in the Snes1 profile but A in the
    // SideWinder's.
    Change(Pad::Side, {}, Held({Control::South}));
    EXPECT_EQ(sink.Take(), Down(KEY_X));
    // A d-pad moving two ways in one report goes straight to the diagonal.
    Change(Pad::Snes1, Held({Control::South}), Held({Control::South, Control::Up, Control::Right}));
    // Neither the up nor the right key appears, and South, held before and after, is not pressed a
    // second time.
    EXPECT_EQ(sink.Take(), Down(KEY_PAGEUP));
    // Losing a pad releases that pad's keys alone; the SideWinder's x stays down until the feed
    // itself goes.
    feed->PadGone(Pad::Snes1, Engine::TimePoint{});
    EXPECT_EQ(sink.Take(), Up(KEY_PAGEUP) + Up(KEY_B));
    feed.reset();
    EXPECT_EQ(sink.Take(), Up(KEY_X));
}

TEST_F(EngineFeedTest, WhileInactiveOnlyReleasesPass) {
    Change(Pad::Snes1, {}, Held({Control::South}));
    EXPECT_TRUE(feed->SetActive(false));
    // The result tells whether the state changed, so repeating the same value gives false.
    EXPECT_FALSE(feed->SetActive(false));
    EXPECT_EQ(sink.Take(), Down(KEY_B) + Up(KEY_B));
    // South is let go and East pressed in one report. B's key already went up when the feed became
    // inactive, so its release types nothing more.
    Change(Pad::Snes1, Held({Control::South}), Held({Control::East}));
    EXPECT_EQ(sink.Take(), "");
    EXPECT_TRUE(feed->SetActive(true));
    Change(Pad::Snes1, Held({Control::East}), Held({Control::East, Control::South}));
    EXPECT_EQ(sink.Take(), Down(KEY_B));  // A went down while inactive: it plays nothing
}

TEST_F(EngineFeedTest, AnotherProfileReleasesTheOldKeysFirst) {
    Change(Pad::Snes1, {}, Held({Control::South}));
    sink.Take();
    Profile other;
    other.SetButton(Pad::Snes1, "B", "c");
    // South is still held during the swap. The feed releases b, the key it had pressed, and not c,
    // which the new profile gives that button.
    feed->Replace(other, {true, false, false});
    EXPECT_EQ(sink.Take(), Up(KEY_B));
    // Letting go after the swap types nothing, as the old key is already up; only the next press
    // plays the new profile's c.
    Change(Pad::Snes1, Held({Control::South}), {});
    Change(Pad::Snes1, {}, Held({Control::South}));
    EXPECT_EQ(sink.Take(), Down(KEY_C));
}

// The first number is the id that PadOf looks up; the fourth value comes back as known in the
// pad's status, the last as its guid.
const PadDevice kFirst{4, "Pad One", "usb-1", true, "guid-1"};
const PadDevice kSecond{6, "Pad Two", "usb-2", false, "guid-2"};

TEST(PadAssigner, FollowsDevicesAndTellsWhichPadsLostTheirs) {
    PadAssigner assigner(PadAssignment{});
    // Update returns the pads that had a device and lost it, so the first call, with nothing
    // assigned before, gives an empty list. Without rules the devices take the pads in order: 4
    // gets Snes1 and 6 gets Snes2.
    EXPECT_TRUE(assigner.Update({kFirst, kSecond}).empty());
    EXPECT_EQ(assigner.PadOf(6), Pad::Snes2);
    EXPECT_EQ(assigner.PadOf(9), std::nullopt);
    EXPECT_TRUE(assigner.Status()[1].connected);
    EXPECT_FALSE(assigner.Status()[1].known);
    EXPECT_EQ(assigner.Status()[1].guid, "guid-2");
    EXPECT_FALSE(assigner.Status()[2].connected);
    // Although kSecond now stands first in the list, Snes2 is not reported as having lost its
    // device.
    EXPECT_EQ(assigner.Update({kSecond}), std::vector<Pad>{Pad::Snes1});
    EXPECT_FALSE(assigner.Status()[0].connected);
    EXPECT_EQ(assigner.Status()[0].name, "");
    EXPECT_EQ(assigner.PadOf(4), std::nullopt);
}

// The rule matches "Pad Two", which takes the first pad though it is listed second; the other
// device falls to the next pad, whose rule is empty.
TEST(PadAssigner, RulesChooseTheDevice) {
    PadAssigner assigner(PadAssignment{{"name:Two", "", ""}});
    assigner.Update({kFirst, kSecond});
    EXPECT_EQ(assigner.PadOf(6), Pad::Snes1);
    EXPECT_EQ(assigner.PadOf(4), Pad::Snes2);
}

// Records what the pad thread calls, and lets a test wait for it.
class Recorder : public SdlPads::Listener, public PadThread::Clockwork {
  public:
    void DevicesChanged() override {
        Note([&] { ++deviceChanges; });
    }
    void ControlsChanged(int, ControlState, ControlState after, EvdevPad::TimePoint) override {
        Note([&] { controls = after; });
    }
    std::optional<PadThread::TimePoint> NextDeadline() override {
        std::lock_guard lock(mutex);
        return deadline;
    }
    // A met deadline is cleared as it is counted, so later wakes cannot count it again. A wake
    // that comes early, say 5 ms into a 20 ms deadline, changes nothing.
    void Woke(PadThread::TimePoint now) override {
        Note([&] {
            if (deadline && now >= *deadline) {
                deadline.reset();
                ++deadlinesMet;
            }
        });
    }

    // Makes the change under the lock and then notifies, so a waiting test checks its condition
    // again after each call.
    template <typename Change>
    void Note(Change change) {
        std::lock_guard lock(mutex);
        change();
        changed.notify_all();
    }
    // The condition runs with the mutex held: it may read the fields directly but must not call
    // Note or NextDeadline, which lock the same mutex. After ten seconds the test fails instead of
    // hanging.
    template <typename Done>
    void WaitFor(Done done, const char* what) {
        std::unique_lock lock(mutex);
        EXPECT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), done))
            << "timed out waiting for " << what;
    }

    std::mutex mutex;
    std::condition_variable changed;
    int deviceChanges = 0;
    ControlState controls;
    std::optional<PadThread::TimePoint> deadline;
    int deadlinesMet = 0;
};

// A folder of its own, removed also when the test fails.
struct TempFolder {
    TempFolder() { std::filesystem::create_directories(path); }
    ~TempFolder() { std::filesystem::remove_all(path); }
    // Initialised before the constructor's body runs, which needs it to create the folder. The
    // process id keeps test runs going on at the same time apart.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("pad-thread-test-" + std::to_string(::getpid()));
};

TEST(PadThread, HandsOnTheFeedsPadsAndMeetsTheClockworksDeadlines) {
    const TempFolder folder;
    const std::string feed = folder.path / "feed";
    ASSERT_EQ(::mkfifo(feed.c_str(), 0600), 0);
    Recorder recorder;
    {
        // The inner block ends the thread before the recorder it calls and the folder holding its
        // pipe are destroyed.
        PadThread thread;
        std::string error;
        ASSERT_TRUE(thread.Start({feed, {}}, recorder, recorder, error)) << error;
        {
            // Opening a named pipe for writing blocks until a reader has it open, so the thread
            // must be started first. The end of this block flushes both lines and closes the
            // writing end.
            std::ofstream out(feed);
            out << "plug pad1\npad1 B down\n";
        }
        recorder.WaitFor([&] { return recorder.controls[static_cast<int>(Control::South)]; },
                         "the south button of the virtual pad");
        EXPECT_GE(recorder.deviceChanges, 1);

        // The thread may already be waiting with no deadline, so setting one is not enough: Wake
        // has to follow it. This deadline has passed by the time Woke compares it.
        recorder.Note([&] { recorder.deadline = PadThread::Clock::now(); });
        thread.Wake();
        recorder.WaitFor([&] { return recorder.deadlinesMet == 1; }, "a deadline given after Wake");
        // The wake right after this normally comes too early to meet the deadline, so the count
        // reaches 2 only if the thread wakes again by itself about 20 ms later.
        recorder.Note(
            [&] { recorder.deadline = PadThread::Clock::now() + std::chrono::milliseconds(20); });
        thread.Wake();
        recorder.WaitFor([&] { return recorder.deadlinesMet == 2; }, "a deadline in the future");
    }
}

TEST(PadThread, AFeedThatCannotBeOpenedIsAnError) {
    Recorder recorder;
    PadThread thread;
    std::string error;
    EXPECT_FALSE(thread.Start({"/nonexistent/feed", {}}, recorder, recorder, error));
    EXPECT_NE(error, "");
}

}  // namespace
}  // namespace zandrel::companion
