/*
 * Turns lines of text into presses on SDL virtual joysticks. NextLine cuts a line out of the bytes
 * read, Apply parses it and plugs or unplugs a pad at once, and a button or d-pad change is left
 * in waiting_ for ApplyPending, which sends it to SDL through SetControl or SendDpad. Plug and
 * Unplug keep pads_ and padOfJoystick_ in step, and PlaceOf reads the latter. SDL must be running
 * from the first line until the destructor has unplugged the pads.
 */
#include "VirtualPadFeed.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <utility>

namespace zandrel::companion {
namespace {

constexpr Sint16 kAxisMin = -32768, kAxisMax = 32767;

// A game-controller virtual pad's buttons are SDL_GameControllerButton in
// order (SDL maps a:b0, b:b1 ... dpright:b14 by itself) and its axes
// SDL_GameControllerAxis in order.
int ControllerButtonOf(Control control) {
    // The copy into a std::string gives SDL a terminated string. A control that is no SDL button,
    // such as a trigger, yields SDL_CONTROLLER_BUTTON_INVALID, which sends SetControl on to the
    // axes.
    return SDL_GameControllerGetButtonFromString(
        std::string(ControlRowOf(control).sdlName).c_str());
}
int ControllerAxisOf(Control control) {
    return SDL_GameControllerGetAxisFromString(std::string(ControlRowOf(control).sdlName).c_str());
}

// Takes the pad counted from 0: 0 is Snes1, 1 is Snes2, 2 is Side, and higher ones are Snes1
// again. It must agree with LayoutOf in VirtualPadLine.cpp, since ApplyPending looks up here a
// button name that was checked there.
Pad LayoutOf(int virtualPad) {
    return virtualPad == 2 ? Pad::Side : virtualPad == 1 ? Pad::Snes2 : Pad::Snes1;
}

}  // namespace

bool VirtualPadFeed::Open(const std::string& path, std::string& error) {
    struct stat info {};
    const bool fifo = ::stat(path.c_str(), &info) == 0 && S_ISFIFO(info.st_mode);
    // O_NONBLOCK lets NextLine read until nothing is left without holding up the pad thread. If
    // stat failed, the path is opened read-only and the error comes from open.
    fd_ = ::open(path.c_str(), (fifo ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) {
        error = "Cannot open the virtual pad file \"" + path + "\": " + std::strerror(errno) + ".";
        return false;
    }
    path_ = path;
    struct stat opened {};
    // A folder can be opened read-only without an error, so it has to be refused here. fstat asks
    // about what was really opened, even if the path has changed since the stat above.
    if (::fstat(fd_, &opened) == 0 && S_ISDIR(opened.st_mode)) {
        error =
            "The virtual pad file \"" + path + "\" is a folder: give a text file or a named pipe.";
        ::close(fd_);
        fd_ = -1;
        return false;
    }
    wholeFile_ = S_ISREG(opened.st_mode);
    return true;
}

std::string VirtualPadFeed::CannotWatch(int error) const {
    return "The virtual pad file \"" + path_ + "\" cannot be waited on (" + std::strerror(error) +
           "): give a text file or a named pipe.";
}

VirtualPadFeed::~VirtualPadFeed() {
    for (int pad = 0; pad < kMaxVirtualPads; ++pad) Unplug(pad);
    if (fd_ >= 0) ::close(fd_);
}

bool VirtualPadFeed::NextLine() {
    for (;;) {
        // pending_ may hold several lines or part of one: from "pad1 up\npad2" the first call
        // returns "pad1 up", and "pad2" stays until the rest of its line arrives.
        if (const auto end = pending_.find('\n'); end != std::string::npos) {
            line_ = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            ++lineNumber_;
            return true;
        }
        if (fd_ < 0) return false;
        char buffer[4096];
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n > 0) {
            pending_.append(buffer, static_cast<std::size_t>(n));
            continue;
        }
        // Nothing more for now: an unfinished line stays in pending_ for the next call. Any other
        // error is handled like the end of the file.
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) return false;
        // End of a regular file or pipe: its last line needs no line end.
        ::close(fd_);
        fd_ = -1;
        if (pending_.empty()) return false;
        // The added line end makes the next round return the last line. The call after that finds
        // pending_ empty and fd_ at -1, and returns false.
        pending_ += '\n';
    }
}

bool VirtualPadFeed::Apply(const std::string& line) {
    VirtualPadCommand command;
    std::string error;
    // ReadLines calls ApplyPending after every line, so a bad line, a plug or an unplug must not
    // leave an earlier change here to be sent again.
    waiting_ = {};
    if (!ParseVirtualPadLine(line, command, error)) {
        std::cerr << "Virtual pads, line " << lineNumber_ << ": " << error << "." << std::endl;
        return false;
    }
    using Kind = VirtualPadCommand::Kind;
    switch (command.kind) {
        case Kind::Nothing:
            return false;
        case Kind::Unplug:
            Unplug(command.pad);
            return false;
        case Kind::Plug:
            Plug(command.pad, command.style);
            return false;
        default:
            break;
    }
    waiting_ = command;
    // A press on a pad that is not plugged in plugs it in with d-pad buttons. Returning true lets
    // the caller handle the new pad before ApplyPending sends the press; if the plugging failed,
    // ApplyPending finds no joystick and drops it.
    if (pads_[command.pad].joystick) return false;
    Plug(command.pad, VirtualDpad::Buttons);
    return true;
}

void VirtualPadFeed::ApplyPending() {
    const VirtualPadCommand command = std::exchange(waiting_, {});
    if (command.kind != VirtualPadCommand::Kind::Button &&
        command.kind != VirtualPadCommand::Kind::Dpad)
        return;
    Plugged& plugged = pads_[command.pad];
    if (!plugged.joystick) return;
    // A direction replaces all four flags: "pad1 up" followed by "pad1 left" holds only left, and
    // "center" lets everything go.
    if (command.kind == VirtualPadCommand::Kind::Dpad) {
        plugged.up = command.up;
        plugged.down = command.downDir;
        plugged.left = command.left;
        plugged.right = command.right;
        return SendDpad(plugged);
    }
    if (auto control = ControlOfButton(LayoutOf(command.pad), command.button))
        SetControl(plugged, *control, command.down);
}

// Does nothing for a pad already plugged in, so its d-pad style stays as it was: "plug pad1 hat"
// takes effect only if pad 1 is out, and changing the style needs an unplug first.
void VirtualPadFeed::Plug(int pad, VirtualDpad style) {
    Plugged& plugged = pads_[pad];
    if (plugged.joystick) return;
    const std::string name = "Zandrel virtual pad " + std::to_string(pad + 1);
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.name = name.c_str();
    if (style == VirtualDpad::Buttons) {
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        // The d-pad's right button is the last one needed: numbers 0 to 14, so 15 buttons.
        desc.nbuttons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    } else {
        // No type and no mapping: SDL sees a plain joystick.
        desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
        desc.nbuttons = kRawButtonCount;
        desc.nhats = style == VirtualDpad::Hat ? 1 : 0;
        desc.naxes = style == VirtualDpad::Axes ? 2 : 0;
    }
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    SDL_Joystick* joystick = index < 0 ? nullptr : SDL_JoystickOpen(index);
    if (!joystick) {
        std::cerr << "Virtual pads: cannot plug in pad" << pad + 1 << ": " << SDL_GetError()
                  << std::endl;
        return;
    }
    plugged = Plugged{joystick, style};
    // Device indexes shift as joysticks come and go, while the instance ID stays the same, so that
    // is the key PlaceOf looks up.
    padOfJoystick_[SDL_JoystickInstanceID(joystick)] = pad;
    // Triggers rest at one end of the axis, not in the middle.
    if (style == VirtualDpad::Buttons) {
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, kAxisMin);
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, kAxisMin);
    }
}

void VirtualPadFeed::Unplug(int pad) {
    Plugged& plugged = pads_[pad];
    if (!plugged.joystick) return;
    // The ID is read before the close, after which the pointer may no longer be used. Detaching
    // needs a device index, which is searched for by this ID because it may have moved since Plug.
    const SDL_JoystickID id = SDL_JoystickInstanceID(plugged.joystick);
    SDL_JoystickClose(plugged.joystick);
    plugged = {};
    padOfJoystick_.erase(id);
    for (int index = 0; index < SDL_NumJoysticks(); ++index)
        if (SDL_JoystickGetDeviceInstanceID(index) == id) SDL_JoystickDetachVirtual(index);
}

// Directions are stored and sent together by SendDpad, because a hat or an axis carries more than
// one of them in a single value. Other controls go out alone.
void VirtualPadFeed::SetControl(Plugged& plugged, Control control, bool down) {
    switch (control) {
        case Control::Up:
            plugged.up = down;
            return SendDpad(plugged);
        case Control::Down:
            plugged.down = down;
            return SendDpad(plugged);
        case Control::Left:
            plugged.left = down;
            return SendDpad(plugged);
        case Control::Right:
            plugged.right = down;
            return SendDpad(plugged);
        default:
            break;
    }
    // Plain joysticks number their buttons by rawIndex, the way SdlPads reads them back; a control
    // with a negative rawIndex is not sent. A trigger on a controller pad moves to 32767 when
    // down, past the 16384 at which SdlPads counts it as pressed, and back to -32768 when up.
    if (plugged.style != VirtualDpad::Buttons) {
        if (const int raw = ControlRowOf(control).rawIndex; raw >= 0)
            SDL_JoystickSetVirtualButton(plugged.joystick, raw, down);
    } else if (const int button = ControllerButtonOf(control);
               button != SDL_CONTROLLER_BUTTON_INVALID) {
        SDL_JoystickSetVirtualButton(plugged.joystick, button, down);
    } else if (const int axis = ControllerAxisOf(control); axis != SDL_CONTROLLER_AXIS_INVALID) {
        // The triggers.
        SDL_JoystickSetVirtualAxis(plugged.joystick, axis, down ? kAxisMax : kAxisMin);
    }
}

// Sends the whole d-pad from the four flags. Up and right give a hat value of SDL_HAT_UP |
// SDL_HAT_RIGHT, or axes of x 32767 and y -32768, as up is negative. An axis cannot hold opposite
// directions: left wins over right and up over down.
void VirtualPadFeed::SendDpad(Plugged& p) {
    switch (p.style) {
        case VirtualDpad::Buttons:
            SDL_JoystickSetVirtualButton(p.joystick, SDL_CONTROLLER_BUTTON_DPAD_UP, p.up);
            SDL_JoystickSetVirtualButton(p.joystick, SDL_CONTROLLER_BUTTON_DPAD_DOWN, p.down);
            SDL_JoystickSetVirtualButton(p.joystick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, p.left);
            SDL_JoystickSetVirtualButton(p.joystick, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, p.right);
            break;
        case VirtualDpad::Hat:
            SDL_JoystickSetVirtualHat(p.joystick, 0,
                                      (p.up ? SDL_HAT_UP : 0) | (p.down ? SDL_HAT_DOWN : 0) |
                                          (p.left ? SDL_HAT_LEFT : 0) |
                                          (p.right ? SDL_HAT_RIGHT : 0));
            break;
        case VirtualDpad::Axes:
            SDL_JoystickSetVirtualAxis(p.joystick, 0, p.left ? kAxisMin : p.right ? kAxisMax : 0);
            SDL_JoystickSetVirtualAxis(p.joystick, 1, p.up ? kAxisMin : p.down ? kAxisMax : 0);
            break;
    }
}

std::string VirtualPadFeed::PlaceOf(SDL_JoystickID id) const {
    const auto found = padOfJoystick_.find(id);
    return found == padOfJoystick_.end() ? "" : "virtual-" + std::to_string(found->second + 1);
}

}  // namespace zandrel::companion
