#pragma once
#include <linux/input.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PadBindings.h"
#include "PadControls.h"

namespace zandrel::companion {

// A real pad read straight from its evdev node: the pad thread waits on its
// descriptor and turns what the kernel hands it into controls by the pad's
// bindings, with no other reader between (SDL only finds the pad and its
// mapping). Each report the device sends (up to its SYN_REPORT) is one change,
// so a d-pad moving two directions at once arrives as one.
class EvdevPad {
  public:
    // Opens the node and reads what it offers; nothing when it cannot be
    // opened. `mapping`: the pad's SDL mapping line, "" for none.
    static std::unique_ptr<EvdevPad> Open(const std::string& path, const std::string& mapping);
    // Reads events from `fd` (which it closes) by these bindings, starting
    // from the values the kernel holds for it (none for a descriptor that is
    // no evdev node).
    static std::unique_ptr<EvdevPad> FromDescriptor(int fd, std::string place, PadBindings bindings,
                                                    const DeviceCapabilities& device);
    ~EvdevPad();
    EvdevPad(const EvdevPad&) = delete;
    EvdevPad& operator=(const EvdevPad&) = delete;

    int Fd() const { return fd_; }
    // Reads wait for the device instead of returning when it has nothing.
    void WaitInReads();
    // Ends its reading, also a read waiting now, which then fails as for a
    // device that is gone.
    void Revoke();
    // Where it is plugged in: its physical path, or its address for a
    // Bluetooth pad, else the node's path.
    const std::string& Place() const { return place_; }
    // True when a mapping gave its bindings.
    bool Known() const { return reader_.Bindings().fromMapping; }
    ControlState State() const { return state_; }

    using TimePoint = std::chrono::steady_clock::time_point;
    // Reads what the kernel has for it, calling `changed(before, after, when)`
    // for each report that changes the controls, `when` being the kernel's
    // time of the report. False once the device is gone.
    template <typename Changed>
    bool Read(Changed changed) {
        for (;;) {
            const int count = ReadEvents();
            if (count < 0) return false;
            for (int i = 0; i < count; ++i)
                if (Apply(events_[i])) {
                    const ControlState before = state_;
                    state_ = reader_.Read(keys_, axes_);
                    if (state_ != before) changed(before, state_, TimeOf(events_[i]));
                }
            if (count < kBatch) return true;
        }
    }

  private:
    using Event = input_event;
    static constexpr int kBatch = 64;
    EvdevPad(int fd, std::string place, ControlReader reader);
    // Events read, 0 for none waiting, -1 when the device is gone.
    int ReadEvents();
    // Takes one event; true when a report ends that may change the controls.
    bool Apply(const Event& event);
    void Resynchronise();
    TimePoint TimeOf(const Event& event) const;

    int fd_;
    std::string place_;
    ControlReader reader_;
    std::vector<bool> keys_;
    std::vector<int> axes_;
    ControlState state_;
    bool touched_ = false;    // a read value changed since the last report
    bool dropped_ = false;    // the kernel dropped events: reread at the next report
    bool monotonic_ = false;  // the kernel stamps its events on the steady clock
    Event events_[kBatch];
};

// What the evdev node at `fd` offers.
DeviceCapabilities CapabilitiesOf(int fd);

}  // namespace zandrel::companion
