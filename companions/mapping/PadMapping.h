#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "keyoutput/KeyGuard.h"
#include "mapper/CompanionSetup.h"
#include "padinput/AssignPads.h"
#include "profile/Profile.h"

namespace zandrel::companion {

struct MappingOptions {
    // A file or named pipe of virtual pad lines ("pad1 A down", "pad1 upright",
    // "plug pad3 hat", "unplug pad2"; VirtualPadLine.h has them all); when
    // set, SDL virtual joysticks fed from it take the place of real pads.
    std::string virtualPads;
    PadAssignment assignment;
    KeyOutputKind output = KeyOutputKind::Automatic;
    // The game-controller database read first ("" for the one installed
    // beside the program), then Zandrel's own mapping lines, then these
    // lines of the user's (padmappings.txt), so that the user's win.
    std::string padDatabase;
    std::vector<std::string> padMappings;
    // False for a companion that maps nothing until the user turns it on:
    // the pad thread then never sees an active moment.
    bool startActive = true;
};

// What the companion shows of one profile pad.
struct PadStatus {
    bool connected = false;
    std::string name;   // the device's name, "" when none is connected
    std::string place;  // where it is plugged in
    // False for a pad no mapping knows, whose buttons are read in the usual
    // order of SNES replicas and may be wrong; `guid` then names it for a
    // mapping line.
    bool known = true;
    std::string guid;
};

// What a companion says once Start has returned: the pads present are open
// and the key output is ready (a virtual keyboard the desktop has been told
// of), so that a press from then on types its keys.
inline constexpr const char* kLiveText = "Live: the pads are open and the key output is ready";

// A running mapping: pad input on its own thread, the engine, key output.
// Every key it holds is released when it is deactivated, replaced or
// destroyed, and by the key guard when the process dies. It starts active
// unless its options say otherwise.
// One at a time per process: the pad thread owns SDL's joystick part.
class PadMapping {
  public:
    // Checks the profile (CheckProfile), opens key output and pad input. On
    // failure returns nullptr and sets `error` to a sentence that says why
    // and what to do.
    static std::unique_ptr<PadMapping> Start(const Profile& profile, std::array<bool, 3> enabled,
                                             const MappingOptions& options, std::string& error);
    virtual ~PadMapping() = default;

    // While inactive nothing is typed; going inactive releases every key.
    virtual void SetActive(bool active) = 0;
    virtual bool Active() const = 0;
    // Another profile takes over; keys held by the old one are released first.
    // A profile that fails CheckProfile is refused: the fault is returned and
    // the old profile goes on mapping. "" when it took over.
    virtual std::string Replace(const Profile& profile, std::array<bool, 3> enabled) = 0;

    virtual std::array<PadStatus, 3> Pads() const = 0;
    // Called on the pad thread when the pads of Pads() change (plugged in or
    // out); Pads() may be called from it.
    virtual void OnPadsChanged(std::function<void()> changed) = 0;
    // "" with uinput; with the XTest fallback, how to give the user uinput.
    virtual std::string OutputNote() const = 0;
};

}  // namespace zandrel::companion
