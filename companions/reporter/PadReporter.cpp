// The reporter's loop is the pad thread's (PadMapping.cpp) without the engine:
// one ppoll() on standard input, the hot-plug watch, the virtual pad feed and
// the real pads' evdev nodes. Each real pad is also open through SDL's
// joystick part, which tells its raw inputs.
#include "PadReporter.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>

#include "padinput/AssignPads.h"
#include "padinput/HotplugWatch.h"
#include "padinput/KnownPads.h"
#include "padinput/SdlPads.h"
#include "padinput/VirtualPadFeed.h"

namespace zandrel::companion {
namespace {

using Clock = std::chrono::steady_clock;

// As the pad thread does: SDL is asked to look again after a device node
// came or went, in case udev tells it later than the node shows.
constexpr std::chrono::milliseconds kLookAgain[] = {
    std::chrono::milliseconds(50), std::chrono::milliseconds(250), std::chrono::milliseconds(1000),
    std::chrono::milliseconds(3500)};

// Turns what SdlPads calls back with into report lines. It remembers the devices already
// announced, the last controls of each and the current assignment, since a callback alone does not
// tell what changed for a profile pad.
class Reporter final : public SdlPads::Listener {
  public:
    Reporter(const MappingOptions& options, SdlPads& pads, std::FILE* out)
        : options_(options), pads_(pads), out_(out) {}

    // Leaves the line in the stream's buffer. The callbacks below flush once, after all the lines
    // that belong to one change.
    void Write(const PadReportEvent& event) {
        std::fputs(FormatPadReport(event).c_str(), out_);
        std::fputc('\n', out_);
    }
    void Flush() { std::fflush(out_); }

    // Compares the present devices with those already told: first the ones that are gone, then the
    // new ones, then the assignment, and last the held buttons of each profile pad that got
    // another device. A reader thus knows a device before a line assigns it.
    void DevicesChanged() override {
        const std::vector<PadDevice> devices = pads_.Devices();
        for (auto known = told_.begin(); known != told_.end();) {
            const bool still = std::any_of(devices.begin(), devices.end(), [&](const PadDevice& d) {
                return d.id == known->first;
            });
            if (still) {
                ++known;
                continue;
            }
            PadReportEvent gone;
            gone.kind = PadReportEvent::Kind::Unplug;
            gone.device = known->first;
            Write(gone);
            // Without its state, WriteHeld finds nothing for this id and writes an empty list of
            // buttons.
            controls_.erase(known->first);
            // erase() returns the next entry, so the loop steps forward by hand only where an
            // entry stays.
            known = told_.erase(known);
        }
        for (const PadDevice& d : devices) {
            if (told_.count(d.id)) continue;
            told_[d.id] = true;
            PadReportEvent plug;
            plug.kind = PadReportEvent::Kind::Plug;
            plug.device = d.id;
            plug.guid = d.guid;
            plug.known = d.known;
            plug.place = d.place;
            plug.name = d.name;
            Write(plug);
            PadReportEvent rest;
            rest.kind = PadReportEvent::Kind::Rest;
            rest.device = d.id;
            rest.rests = pads_.AxisRests(d.id);
            Write(rest);
        }
        // AssignPads works on assignment_ itself, so the old state is copied first for the
        // comparison below.
        const AssignmentState before = assignment_;
        AssignPads(options_.assignment, devices, assignment_);
        PadReportEvent assign;
        assign.kind = PadReportEvent::Kind::Assign;
        assign.assigned = assignment_.device;
        Write(assign);
        // Devices going from {3, -1, -1} to {3, 5, -1} give one held line, for pad 1.
        for (int pad = 0; pad < 3; ++pad)
            if (assignment_.device[pad] != before.device[pad]) WriteHeld(pad);
        Flush();
    }

    void ControlsChanged(int device, ControlState, ControlState after,
                         EvdevPad::TimePoint) override {
        // Kept even when no profile pad uses the device: if it is assigned later, its held buttons
        // can be told at once.
        controls_[device] = after;
        for (int pad = 0; pad < 3; ++pad)
            if (assignment_.device[pad] == device) WriteHeld(pad);
        Flush();
    }

    // Written for a device whether or not a profile pad uses it.
    void RawInputChanged(int device, RawInput input) override {
        PadReportEvent raw;
        raw.kind = PadReportEvent::Kind::Raw;
        raw.device = device;
        raw.raw = input;
        Write(raw);
        Flush();
    }

  private:
    // Writes the whole list of buttons now down, not the difference. The list is empty for a pad
    // with no device (-1) or a device whose controls have not changed yet. Controls without a
    // button name on this pad are left out.
    void WriteHeld(int pad) {
        PadReportEvent held;
        held.kind = PadReportEvent::Kind::Held;
        held.pad = pad;
        const int device = assignment_.device[pad];
        const auto state = controls_.find(device);
        if (device >= 0 && state != controls_.end())
            for (const ControlRow& row : kControlRows)
                if (state->second[static_cast<int>(row.control)])
                    if (const auto name = ButtonNameOf(kPads[pad], row); !name.empty())
                        held.buttons.emplace_back(name);
        Write(held);
    }

    const MappingOptions& options_;
    SdlPads& pads_;
    std::FILE* out_;
    AssignmentState assignment_;
    // Only the presence of a key counts; the value is true for each entry.
    std::map<int, bool> told_;
    std::map<int, ControlState> controls_;
};

}  // namespace

// Sets up the pads, tells the starting state, writes the ready line and then loops on poll().
// Returns 1 when the setup or poll() fails, and 0 when standard input ends.
int ReportPads(const MappingOptions& options, const std::vector<std::string>& problems,
               std::FILE* out) {
    SdlPads pads;
    VirtualPadFeed feed;
    std::optional<HotplugWatch> hotplug;
    Reporter reporter(options, pads, out);
    for (const std::string& problem : problems) {
        PadReportEvent event;
        event.kind = PadReportEvent::Kind::Problem;
        event.text = problem;
        reporter.Write(event);
    }
    const bool virtualPads = !options.virtualPads.empty();
    SdlPads::MappingSources mappings;
    mappings.database = options.padDatabase.empty() ? InstalledPadDatabase() : options.padDatabase;
    for (std::string_view line : OwnPadMappings()) mappings.lines.emplace_back(line);
    mappings.lines.insert(mappings.lines.end(), options.padMappings.begin(),
                          options.padMappings.end());
    pads.ReportRawInputs();
    std::string error;
    // The feed is opened only once Init has succeeded, so `error` holds the reason of the step
    // that failed.
    if (!pads.Init(virtualPads, &feed, mappings, error) ||
        (virtualPads && !feed.Open(options.virtualPads, error))) {
        PadReportEvent event;
        event.kind = PadReportEvent::Kind::Problem;
        event.text = error;
        reporter.Write(event);
        reporter.Flush();
        return 1;
    }
    // With virtual pads this stays empty, and then no later look is ever scheduled.
    if (!virtualPads) hotplug.emplace();
    pads.Dispatch(reporter);
    // A regular file is always ready: read to its end now, its pads are
    // present at the start.
    if (feed.WholeFile()) feed.ReadLines([&] { pads.Dispatch(reporter); });
    // Comes after the first dispatch and a whole feed file, so the lines before it are the
    // starting state.
    reporter.Write({});  // ready
    reporter.Flush();

    std::optional<Clock::time_point> lookAgain;
    std::size_t lookAgainStep = 0;
    std::vector<pollfd> fds;
    for (;;) {
        // Built anew each turn, because the pads' descriptors change as pads come and go.
        fds.clear();
        fds.push_back({STDIN_FILENO, POLLIN, 0});
        if (hotplug && hotplug->Fd() >= 0) fds.push_back({hotplug->Fd(), POLLIN, 0});
        const int feedFd = feed.Fd();
        if (feedFd >= 0) fds.push_back({feedFd, POLLIN, 0});
        const std::size_t firstPad = fds.size();
        for (int fd : pads.ReadFds()) fds.push_back({fd, POLLIN, 0});
        // -1 waits without end. A deadline already past is raised to 0, as a negative number would
        // also wait for ever.
        int timeout = -1;
        if (lookAgain)
            timeout = static_cast<int>(std::max<long long>(
                0, std::chrono::duration_cast<std::chrono::milliseconds>(*lookAgain - Clock::now())
                       .count()));
        // A signal only interrupts the wait: the entries' revents are still 0, and the loop goes
        // round again.
        if (::poll(fds.data(), fds.size(), timeout) < 0 && errno != EINTR) return 1;

        bool pump = false;
        for (std::size_t i = 0; i < fds.size(); ++i) {
            const pollfd& p = fds[i];
            if (!p.revents) continue;
            if (p.fd == STDIN_FILENO) {
                char buffer[256];
                // What arrives is thrown away; only the end of the input, or a read error,
                // matters.
                if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) return 0;
            } else if (hotplug && p.fd == hotplug->Fd()) {
                if (hotplug->Drain()) {
                    // Another change starts the series over from its shortest delay.
                    lookAgainStep = 0;
                    lookAgain = Clock::now() + kLookAgain[0];
                    pump = true;
                }
            } else if (p.fd == feedFd) {
                feed.ReadLines([&] { pads.Dispatch(reporter); });
            } else if (i >= firstPad) {
                // poll() reports these three conditions unasked; they tell pads that the node has
                // failed or gone.
                pads.Read(p.fd, (p.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0, reporter);
                // SDL's own reader of the same node tells the raw inputs.
                pump = true;
            }
        }
        const auto now = Clock::now();
        if (lookAgain && now >= *lookAgain) {
            pump = true;
            // Each delay counts from the look before it: after a change at 0 ms the looks come at
            // about 50, 300, 1300 and 4800 ms. Then the step reaches 4 and the deadline is
            // cleared.
            lookAgain = ++lookAgainStep < std::size(kLookAgain)
                            ? std::optional(now + kLookAgain[lookAgainStep])
                            : std::nullopt;
        }
        // One dispatch serves the whole turn, however many descriptors asked for it.
        if (pump) pads.Dispatch(reporter);
    }
}

}  // namespace zandrel::companion
