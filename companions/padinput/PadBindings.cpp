/*
 * Turns a mapping line, or the raw order of a pad without one, into bindings on evdev codes, and
 * evaluates those bindings against a device's current values. NumberLikeSdl comes first on both
 * ways, since mapping lines count buttons, axes and hats by index while evdev reports codes; Bind
 * then translates an index into a code. ControlReader takes the finished bindings with the axis
 * ranges of the same device, and its Read works out the whole control state anew from the values
 * it is given, keeping nothing between calls.
 */
#include "PadBindings.h"

#include <linux/input-event-codes.h>

#include <algorithm>
#include <charconv>
#include <optional>

namespace zandrel::companion {
namespace {

constexpr int kAxisMin = -32768, kAxisMax = 32767;
constexpr int kHatUp = 1, kHatRight = 2, kHatDown = 4, kHatLeft = 8;

const DeviceCapabilities::Axis* FindAxis(const DeviceCapabilities& device, int code) {
    for (const auto& axis : device.axes)
        if (axis.code == code) return &axis;
    return nullptr;
}

// SDL takes a pair of hat axes for a digital hat when both are -1..1 or
// neither has fuzz, flat or resolution; otherwise they are plain axes.
bool IsDigitalHat(const DeviceCapabilities::Axis* x, const DeviceCapabilities::Axis* y) {
    // A pair with neither axis is no hat; this test is needed because both checks below count a
    // missing axis as fitting. A pair with one axis can still be a hat.
    if (!x && !y) return false;
    const auto unit = [](const DeviceCapabilities::Axis* a) {
        return !a || (a->minimum == -1 && a->maximum == 1);
    };
    const auto plain = [](const DeviceCapabilities::Axis* a) {
        return !a || (!a->fuzz && !a->flat && !a->resolution);
    };
    return (unit(x) && unit(y)) || (plain(x) && plain(y));
}

// The whole text must be one non-negative number: "12" gives 12, while "", "3x" and "-1" give
// nothing. Bind relies on this, as it checks an index against the upper end alone.
std::optional<int> NumberAfter(std::string_view text) {
    int n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc() || end != text.data() + text.size() || n < 0) return std::nullopt;
    return n;
}

// One input of a mapping line ("b3", "h0.4", "a1", "+a1", "-a1", "a2~").
struct Input {
    Binding::Source source = Binding::Source::Key;
    int index = 0;
    int hatMask = 0;
    int from = kAxisMin, to = kAxisMax;  // Axis: the part of the axis used
};

std::optional<Input> ParseInput(std::string_view text) {
    Input input;
    int half = 0;
    // A sign in front picks one half of an axis. It is taken off here and refused below for
    // buttons and hats, so "+b3" is no input.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        half = text.front() == '+' ? 1 : -1;
        text.remove_prefix(1);
    }
    bool inverted = false;
    if (!text.empty() && text.back() == '~') {
        inverted = true;
        text.remove_suffix(1);
    }
    // A kind letter and at least one digit must be left once the sign and the "~" are gone.
    if (text.size() < 2) return std::nullopt;
    const char kind = text.front();
    text.remove_prefix(1);
    if (kind == 'b' && !half && !inverted) {
        const auto n = NumberAfter(text);
        if (!n) return std::nullopt;
        input.index = *n;
        return input;
    }
    if (kind == 'h' && !half && !inverted) {
        const auto dot = text.find('.');
        if (dot == std::string_view::npos) return std::nullopt;
        const auto n = NumberAfter(text.substr(0, dot));
        const auto mask = NumberAfter(text.substr(dot + 1));
        if (!n || !mask) return std::nullopt;
        input.source = Binding::Source::Hat;
        input.index = *n;
        input.hatMask = *mask;
        return input;
    }
    if (kind == 'a') {
        const auto n = NumberAfter(text);
        if (!n) return std::nullopt;
        input.source = Binding::Source::Axis;
        input.index = *n;
        // Both halves start at the centre and run outwards, so the place on the way grows with the
        // deflection. For "-a1" the way is 0 to -32768, and a value of -16384 lies at 0.5, just
        // enough to press with the default `low`.
        if (half > 0) input.from = 0, input.to = kAxisMax;
        if (half < 0) input.from = 0, input.to = kAxisMin;
        // Swapping the ends turns the direction round: "a2~" runs from 32767 to -32768, so the
        // axis's highest value lies at 0 and its lowest at 1.
        if (inverted) std::swap(input.from, input.to);
        return input;
    }
    return std::nullopt;
}

// The binding of `control` to `input`; nothing when the device lacks it.
// `low` and `high`: where along the input it is down (see Binding).
std::optional<Binding> Bind(Control control, const Input& input, const SdlNumbering& numbering,
                            double low = 0.5, double high = 1e9) {
    Binding binding;
    binding.control = control;
    binding.source = input.source;
    // Looks the index up in the numbering; one past the end means this device has no such input,
    // and the binding is dropped.
    const auto code = [&](const std::vector<int>& codes) -> std::optional<int> {
        if (input.index >= static_cast<int>(codes.size())) return std::nullopt;
        return codes[input.index];
    };
    std::optional<int> found;
    switch (input.source) {
        case Binding::Source::Key:
            found = code(numbering.buttons);
            break;
        case Binding::Source::Hat:
            found = code(numbering.hats);
            binding.hatMask = input.hatMask;
            break;
        case Binding::Source::Axis:
            found = code(numbering.axes);
            binding.from = input.from;
            binding.to = input.to;
            binding.low = low;
            binding.high = high;
            break;
    }
    if (!found) return std::nullopt;
    binding.code = *found;
    return binding;
}

void AddStick(std::vector<Binding>& out, std::string_view name, const Input& input,
              const SdlNumbering& numbering) {
    // The left stick beyond half of its travel is the d-pad too. An output
    // half ("+leftx", "-leftx") takes the input as that half alone.
    const bool x = name.ends_with("leftx");
    // SDL counts stick values up towards the right and downwards, so the low end of the vertical
    // axis is Up.
    const Control negative = x ? Control::Left : Control::Up;
    const Control positive = x ? Control::Right : Control::Down;
    if (input.source != Binding::Source::Axis) {
        if (name.front() == '+' || name.front() == '-')
            if (auto b = Bind(name.front() == '+' ? positive : negative, input, numbering))
                out.push_back(*b);
        // A button or hat given for a whole stick ("leftx:b3") names no direction, so it binds
        // nothing.
        return;
    }
    if (name.front() == '+' || name.front() == '-') {
        if (auto b = Bind(name.front() == '+' ? positive : negative, input, numbering))
            out.push_back(*b);
        return;
    }
    // The input's whole way spans the stick from one end to the other.
    if (auto b = Bind(negative, input, numbering, -1e9, 0.25)) out.push_back(*b);
    // The rest position lies at about 0.5, so 0.25 and 0.75 are each half of the travel from the
    // centre. On a full axis, 0.25 is about -16384 and 0.75 about 16383. The outer limits of 1e9
    // leave the far ends open.
    if (auto b = Bind(positive, input, numbering, 0.75, 1e9)) out.push_back(*b);
}

}  // namespace

// The order of the pushes is the numbering itself: moving one shifts each later index, and mapping
// lines would then point at the wrong inputs. It also relies on the capabilities being in
// ascending order of code.
SdlNumbering NumberLikeSdl(const DeviceCapabilities& device) {
    SdlNumbering numbering;
    // Buttons from BTN_JOYSTICK up, then the codes below it.
    for (int code : device.keys)
        if (code >= BTN_JOYSTICK && code < KEY_MAX) numbering.buttons.push_back(code);
    for (int code : device.keys)
        if (code < BTN_JOYSTICK) numbering.buttons.push_back(code);
    std::array<bool, 4> digital{};
    for (int hat = 0; hat < 4; ++hat) {
        const int xCode = ABS_HAT0X + 2 * hat;
        // Hat indices count just the pairs found to be digital: if only the second pair is one, it
        // becomes "h0".
        digital[hat] = IsDigitalHat(FindAxis(device, xCode), FindAxis(device, xCode + 1));
        if (digital[hat]) numbering.hats.push_back(xCode);
    }
    for (const auto& axis : device.axes) {
        if (axis.code >= ABS_MAX) continue;
        // The axes of a digital hat get no axis index, while those of a pair that is no digital
        // hat are numbered like other axes. The division finds the pair: ABS_HAT1Y is 3 above
        // ABS_HAT0X, and 3 / 2 gives pair 1.
        if (axis.code >= ABS_HAT0X && axis.code <= ABS_HAT3Y &&
            digital[(axis.code - ABS_HAT0X) / 2])
            continue;
        numbering.axes.push_back(axis.code);
    }
    return numbering;
}

// A field that can't be used is passed over and the rest of the line still counts, so the result
// may hold few bindings or none, with `fromMapping` true all the same.
PadBindings BindingsOfMapping(std::string_view mapping, const DeviceCapabilities& device) {
    const SdlNumbering numbering = NumberLikeSdl(device);
    PadBindings result;
    result.fromMapping = true;
    // The GUID and the name come first.
    for (int skip = 0; skip < 2; ++skip) {
        const auto comma = mapping.find(',');
        mapping = comma == std::string_view::npos ? std::string_view() : mapping.substr(comma + 1);
    }
    while (!mapping.empty()) {
        const auto end = mapping.find(',');
        const std::string_view field = mapping.substr(0, end);
        mapping = end == std::string_view::npos ? std::string_view() : mapping.substr(end + 1);
        const auto colon = field.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view name = field.substr(0, colon);
        const auto input = ParseInput(field.substr(colon + 1));
        // This also drops fields that describe no input: in "platform:Linux" the value starts with
        // none of the letters b, h and a.
        if (!input || name.empty()) continue;
        if (name == "leftx" || name == "lefty" || name == "+leftx" || name == "-leftx" ||
            name == "+lefty" || name == "-lefty") {
            AddStick(result.bindings, name, *input, numbering);
        } else if (const auto control = ControlOfSdlName(name)) {
            if (auto b = Bind(*control, *input, numbering)) result.bindings.push_back(*b);
        }
    }
    return result;
}

// Buttons go by index alone, so which control each one plays is a convention and not knowledge of
// the pad. Hat and axes are both bound when present, and either can then press a direction.
PadBindings RawBindings(const DeviceCapabilities& device) {
    const SdlNumbering numbering = NumberLikeSdl(device);
    PadBindings result;
    for (std::size_t i = 0; i < numbering.buttons.size(); ++i)
        if (const auto control = ControlOfRawButton(static_cast<int>(i)))
            result.bindings.push_back({*control, Binding::Source::Key, numbering.buttons[i]});
    if (!numbering.hats.empty()) {
        const int hat = numbering.hats.front();
        for (const auto& [control, mask] :
             {std::pair{Control::Up, kHatUp}, std::pair{Control::Right, kHatRight},
              std::pair{Control::Down, kHatDown}, std::pair{Control::Left, kHatLeft}}) {
            Binding b{control, Binding::Source::Hat, hat};
            b.hatMask = mask;
            result.bindings.push_back(b);
        }
    }
    // The default `from` and `to` span the full axis, which lets AddStick bind both directions of
    // each. An index the device lacks adds nothing.
    Input axis;
    axis.source = Binding::Source::Axis;
    for (int index = 0; index < 2; ++index) {
        axis.index = index;
        AddStick(result.bindings, index == 0 ? "leftx" : "lefty", axis, numbering);
    }
    return result;
}

ControlReader::ControlReader(PadBindings bindings, const DeviceCapabilities& device)
    : bindings_(std::move(bindings)),
      ranges_(ABS_CNT, std::array<int, 2>{0, 0}),
      keysRead_(KEY_CNT, false),
      axesRead_(ABS_CNT, false) {
    for (const auto& axis : device.axes)
        if (axis.code >= 0 && axis.code < ABS_CNT)
            ranges_[axis.code] = {axis.minimum, axis.maximum};
    for (const auto& b : bindings_.bindings) {
        if (b.source == Binding::Source::Key) {
            // The bound codes index the tables unchecked; Bind and RawBindings take them from the
            // device's own lists, so those must hold valid evdev codes.
            keysRead_[b.code] = true;
        } else {
            axesRead_[b.code] = true;
            // A hat binding stores just the code of its X axis; Y is the next code and has to be
            // marked as read too.
            if (b.source == Binding::Source::Hat) axesRead_[b.code + 1] = true;
        }
    }
}

bool ControlReader::ReadsKey(int code) const {
    return code >= 0 && code < KEY_CNT && keysRead_[code];
}
bool ControlReader::ReadsAxis(int code) const {
    return code >= 0 && code < ABS_CNT && axesRead_[code];
}

// Stretches the device's range over SDL's. With 0..255, each step is worth 257: 0 becomes -32768,
// 127 becomes -129 and 255 becomes 32767. A range without width is passed through unscaled, which
// avoids a division by zero.
double ControlReader::Scaled(int code, int value) const {
    const auto [minimum, maximum] = ranges_[code];
    if (minimum == maximum) return value;
    return (value - minimum) * (65535.0 / (maximum - minimum)) + kAxisMin;
}

// `keys` and `axes` are indexed by code without a check, so they must reach past the highest bound
// code, and past the Y axis of a bound hat. Bindings of the same control add up: it is down while
// one of them is.
ControlState ControlReader::Read(const std::vector<bool>& keys,
                                 const std::vector<int>& axes) const {
    ControlState state;
    for (const auto& b : bindings_.bindings) {
        bool down = false;
        switch (b.source) {
            case Binding::Source::Key:
                down = keys[b.code];
                break;
            case Binding::Source::Axis: {
                // For "-a1" on a 0..255 axis, the value 0 scales to -32768 and lies at 1, so the
                // control is down; the rest value 127 scales to -129, lies at about 0.004 and
                // leaves it up.
                const double along = (Scaled(b.code, axes[b.code]) - b.from) / (b.to - b.from);
                down = along >= b.low && along <= b.high;
                break;
            }
            case Binding::Source::Hat: {
                // As SDL reads a digital hat: beyond a third of the way to
                // either end counts.
                const auto side = [&](int code) {
                    const int value = axes[code];
                    const auto [minimum, maximum] = ranges_[code];
                    // The sign test keeps 0 neutral: for a -1..1 hat the integer division makes
                    // the threshold 0, which would otherwise count the rest position as pressed.
                    if (value < 0 && value <= minimum / 3) return -1;
                    if (value > 0 && value >= maximum / 3) return 1;
                    return 0;
                };
                const int x = side(b.code), y = side(b.code + 1);
                const int hat = (y < 0 ? kHatUp : 0) | (y > 0 ? kHatDown : 0) |
                                (x < 0 ? kHatLeft : 0) | (x > 0 ? kHatRight : 0);
                // One shared direction is enough, so a diagonal presses two controls: up and right
                // give 1 | 2 = 3, which meets both the mask 1 and the mask 2.
                down = (hat & b.hatMask) != 0;
                break;
            }
        }
        if (down) state.set(static_cast<int>(b.control));
    }
    return state;
}

}  // namespace zandrel::companion
