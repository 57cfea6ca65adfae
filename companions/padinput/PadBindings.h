#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "PadControls.h"

namespace zandrel::companion {

// What an evdev device offers: its key codes and its absolute axes with
// their ranges, both in ascending order of code.
struct DeviceCapabilities {
    struct Axis {
        int code = 0;
        int minimum = 0, maximum = 0;
        int fuzz = 0, flat = 0, resolution = 0;
    };
    std::vector<int> keys;
    std::vector<Axis> axes;
};

// Where one control is read on a device, by evdev codes.
struct Binding {
    enum class Source { Key, Axis, Hat };
    Control control = Control::South;
    Source source = Source::Key;
    int code = 0;  // Key: the key code; Axis: the axis; Hat: its ABS_HATnX
    // Axis: the value, scaled to -32768..32767 as SDL scales it, is placed on
    // the way from `from` to `to` (0 at from, 1 at to); the control is down
    // while that place is within [low, high].
    int from = 0, to = 0;
    double low = 0.5, high = 1e9;
    // Hat: the SDL_HAT_* directions (1 up, 2 right, 4 down, 8 left) that
    // press it.
    int hatMask = 0;
};

struct PadBindings {
    std::vector<Binding> bindings;
    // True when they come from a mapping; false for the raw order of a pad
    // that no mapping knows.
    bool fromMapping = false;
};

// The SDL joystick numbering of a device on Linux, which mapping lines refer
// to: its buttons ("b0", "b1" ...), axes ("a0" ...) and hats ("h0" ...).
struct SdlNumbering {
    std::vector<int> buttons;  // key code of each button index
    std::vector<int> axes;     // axis code of each axis index
    std::vector<int> hats;     // ABS_HATnX of each hat index
};
SdlNumbering NumberLikeSdl(const DeviceCapabilities& device);

// The bindings of an SDL mapping line ("GUID,name,a:b2,dpup:-a1,...") on
// this device: the controls of PadControls.h by their SDL names, the left
// stick as a second d-pad. Inputs the device lacks are left out.
PadBindings BindingsOfMapping(std::string_view mapping, const DeviceCapabilities& device);
// The bindings of a pad no mapping knows: its buttons by their raw indices
// (kControlRows), its first hat and its first two axes as the d-pad.
PadBindings RawBindings(const DeviceCapabilities& device);

// Reads the controls off a device's values: key states by code, axis values
// by code (raw, as the device reports them).
class ControlReader {
  public:
    ControlReader(PadBindings bindings, const DeviceCapabilities& device);
    const PadBindings& Bindings() const { return bindings_; }
    // The axis and key codes the bindings read.
    bool ReadsKey(int code) const;
    bool ReadsAxis(int code) const;
    ControlState Read(const std::vector<bool>& keys, const std::vector<int>& axes) const;

  private:
    double Scaled(int code, int value) const;
    PadBindings bindings_;
    // Per axis code: its range, for scaling.
    std::vector<std::array<int, 2>> ranges_;
    std::vector<bool> keysRead_, axesRead_;
};

}  // namespace zandrel::companion
