#include "SdlPads.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>

#include "VirtualPadFeed.h"

namespace zandrel::companion {
namespace {

// A stick or trigger counts as pressed beyond half of its travel.
constexpr int kAxisThreshold = 16384;

// The pad's GUID as mapping lines give it: without the checksum of its name
// that SDL keeps in bytes 2 and 3, which lines match either way.
std::string GuidText(SDL_JoystickGUID guid) {
    guid.data[2] = guid.data[3] = 0;
    char text[33];
    SDL_JoystickGetGUIDString(guid, text, sizeof text);
    return text;
}

}  // namespace

bool SdlPads::Init(bool virtualOnly, const VirtualPadFeed* feed, const MappingSources& mappings,
                   std::string& error) {
    virtualOnly_ = virtualOnly;
    feed_ = feed;
    // No window and no signal handlers: the companion handles its signals.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // HIDAPI would claim some pads through hidraw; they are read through evdev.
    SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
    // Buttons by their place, not by the letter printed on them: SDL's
    // entries for Nintendo-layout pads otherwise make the east button "a".
    SDL_SetHintWithPriority(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0", SDL_HINT_OVERRIDE);
    // Only the joystick, game-controller and event parts start: no video or
    // audio driver is opened, so no window appears and SDL_VIDEODRIVER and
    // SDL_AUDIODRIVER need no setting (also under Xvfb or on a console).
    if (SDL_Init(SDL_INIT_GAMECONTROLLER) != 0) {
        error = std::string("Cannot read game pads: SDL could not start (") + SDL_GetError() + ").";
        return false;
    }
    initialised_ = true;
    goneFd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    // Before any pad is looked at, so that these take the place of SDL's
    // built-in entries for the same pads.
    if (!mappings.database.empty())
        if (SDL_RWops* file = SDL_RWFromFile(mappings.database.c_str(), "rb"))
            SDL_GameControllerAddMappingsFromRW(file, 1);
    for (const std::string& line : mappings.lines) SDL_GameControllerAddMapping(line.c_str());
    return true;
}

SdlPads::~SdlPads() {
    while (!devices_.empty()) Remove(devices_.back().id);
    if (goneFd_ >= 0) ::close(goneFd_);
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlPads::Dispatch(Listener& listener) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event, listener);
    FlushAll(listener);
    if (firstDispatch_) {
        firstDispatch_ = false;
        std::stable_sort(devices_.begin(), devices_.end(),
                         [](const Device& a, const Device& b) { return a.place < b.place; });
        listener.DevicesChanged();
        FlushAll(listener);
    }
    // A new pad's reading starts once the listener knows the pad and its
    // state when it came.
    StartReaders(listener);
}

std::vector<PadDevice> SdlPads::Devices() const {
    std::vector<PadDevice> list;
    for (const auto& d : devices_) list.push_back({d.id, d.name, d.place, d.known, d.guid});
    return list;
}

void SdlPads::StartReaders(Listener& listener) {
    if (!readersOnThreads_) return;
    for (auto& d : devices_) {
        if (!d.evdev || d.reader.joinable()) continue;
        d.reader = std::thread([this, pad = d.evdev.get(), id = d.id, &listener] {
            pad->WaitInReads();
            while (
                pad->Read([&](ControlState before, ControlState after, EvdevPad::TimePoint when) {
                    listener.ControlsChanged(id, before, after, when);
                })) {
            }
            {
                std::lock_guard lock(goneMutex_);
                gone_.push_back(id);
            }
            const std::uint64_t one = 1;
            [[maybe_unused]] auto n = ::write(goneFd_, &one, sizeof one);
        });
    }
}

std::vector<int> SdlPads::AxisRests(int id) const {
    std::vector<int> rests;
    for (const auto& d : devices_) {
        if (d.id != id || !d.joystick) continue;
        const int count = SDL_JoystickNumAxes(d.joystick);
        for (int axis = 0; axis < count; ++axis) {
            Sint16 state = 0;
            if (!SDL_JoystickGetAxisInitialState(d.joystick, axis, &state)) state = 0;
            rests.push_back(state);
        }
    }
    return rests;
}

std::vector<int> SdlPads::ReadFds() const {
    std::vector<int> fds;
    for (const auto& d : devices_)
        if (d.evdev) fds.push_back(d.evdev->Fd());
    return fds;
}

void SdlPads::Read(int fd, bool hangUp, Listener& listener) {
    const auto at = std::find_if(devices_.begin(), devices_.end(),
                                 [&](const Device& d) { return d.evdev && d.evdev->Fd() == fd; });
    if (at == devices_.end() || at->reader.joinable()) return;
    Device& device = *at;
    const bool present = !hangUp && device.evdev->Read([&](ControlState before, ControlState after,
                                                           EvdevPad::TimePoint when) {
        device.state = after;
        listener.ControlsChanged(device.id, before, after, when);
    });
    if (present) return;
    // Unplugged: its keys go up by the pad's going, not one control at a time.
    Remove(device.id);
    listener.DevicesChanged();
}

void SdlPads::ReapGone(Listener& listener) {
    std::uint64_t count;
    [[maybe_unused]] auto n = ::read(goneFd_, &count, sizeof count);
    std::vector<SDL_JoystickID> gone;
    {
        std::lock_guard lock(goneMutex_);
        gone.swap(gone_);
    }
    for (SDL_JoystickID id : gone) {
        if (!Find(id)) continue;
        // Unplugged: its keys go up by the pad's going, not one control at a time.
        Remove(id);
        listener.DevicesChanged();
    }
}

SdlPads::Device* SdlPads::Find(SDL_JoystickID id) {
    for (auto& d : devices_)
        if (d.id == id) return &d;
    return nullptr;
}

void SdlPads::Add(int index) {
    const bool isVirtual = SDL_JoystickIsVirtual(index);
    if (virtualOnly_ && !isVirtual) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
    if (id < 0 || Find(id)) return;
    Device device;
    device.id = id;
    const char* name = SDL_JoystickNameForIndex(index);
    device.name = name ? name : "";
    device.guid = GuidText(SDL_JoystickGetDeviceGUID(index));
    if (isVirtual) {
        if (SDL_IsGameController(index)) {
            device.controller = SDL_GameControllerOpen(index);
            device.joystick = SDL_GameControllerGetJoystick(device.controller);
        } else {
            device.joystick = SDL_JoystickOpen(index);
        }
        if (!device.joystick) return;
        device.known = device.controller != nullptr;
        device.place = feed_ ? feed_->PlaceOf(id) : "virtual";
    } else {
        const char* path = SDL_JoystickPathForIndex(index);
        if (!path) return;
        char* mapping = SDL_GameControllerMappingForDeviceIndex(index);
        device.evdev = EvdevPad::Open(path, mapping ? mapping : "");
        SDL_free(mapping);
        if (!device.evdev) return;
        if (reportRaw_) device.joystick = SDL_JoystickOpen(index);
        device.known = device.evdev->Known();
        device.place = device.evdev->Place();
        // A button held while the pad is plugged in counts from then on.
        device.pending = device.evdev->State();
        device.touched = device.pending;
    }
    devices_.push_back(std::move(device));
}

void SdlPads::Remove(SDL_JoystickID id) {
    const auto at =
        std::find_if(devices_.begin(), devices_.end(), [&](const Device& d) { return d.id == id; });
    if (at == devices_.end()) return;
    if (at->controller)
        SDL_GameControllerClose(at->controller);
    else if (at->joystick)
        SDL_JoystickClose(at->joystick);
    if (at->reader.joinable()) {
        at->evdev->Revoke();
        at->reader.join();
    }
    devices_.erase(at);
}

void SdlPads::Stage(Device& device, ControlState next, Listener& listener) {
    // A control that goes back within the batch is no change to merge: what
    // the batch had so far goes first.
    if (((next ^ device.pending) & device.touched).any()) Flush(device, listener);
    device.touched |= next ^ device.pending;
    device.pending = next;
}

void SdlPads::Flush(Device& device, Listener& listener) {
    device.touched.reset();
    if (device.pending == device.state) return;
    const ControlState before = device.state;
    device.state = device.pending;
    listener.ControlsChanged(device.id, before, device.state, std::chrono::steady_clock::now());
}

void SdlPads::FlushAll(Listener& listener) {
    for (std::size_t i = 0; i < devices_.size(); ++i) Flush(devices_[i], listener);
}

void SdlPads::ReportRaw(const Device& device, const SDL_Event& event, Listener& listener) {
    switch (event.type) {
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            listener.RawInputChanged(device.id, {RawInput::Kind::Button, event.jbutton.button,
                                                 event.type == SDL_JOYBUTTONDOWN ? 1 : 0});
            return;
        case SDL_JOYHATMOTION:
            listener.RawInputChanged(device.id,
                                     {RawInput::Kind::Hat, event.jhat.hat, event.jhat.value});
            return;
        case SDL_JOYAXISMOTION:
            listener.RawInputChanged(device.id,
                                     {RawInput::Kind::Axis, event.jaxis.axis, event.jaxis.value});
            return;
        default:
            return;
    }
}

void SdlPads::Handle(const SDL_Event& event, Listener& listener) {
    switch (event.type) {
        case SDL_JOYDEVICEADDED:
            FlushAll(listener);
            Add(event.jdevice.which);
            if (!firstDispatch_) {
                listener.DevicesChanged();
                FlushAll(listener);
            }
            return;
        case SDL_JOYDEVICEREMOVED:
            if (!Find(event.jdevice.which)) return;
            // What the pad's going let go (SDL centres a removed pad before it
            // says so) is not passed on: the pad's keys go up with the pad,
            // newest first.
            Find(event.jdevice.which)->pending = Find(event.jdevice.which)->state;
            FlushAll(listener);
            Remove(event.jdevice.which);
            listener.DevicesChanged();
            return;
        default:
            break;
    }

    // Every input event names its device first ("which") in the same place.
    Device* device = Find(event.cbutton.which);
    if (!device || !device->joystick) return;
    if (reportRaw_) ReportRaw(*device, event, listener);
    // A real pad's controls come from its evdev node.
    if (device->evdev) return;
    const bool controller = device->controller != nullptr;
    const auto set = [&](std::optional<Control> control, bool down) {
        if (control) device->buttons[static_cast<int>(*control)] = down;
    };
    switch (event.type) {
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const char* name = SDL_GameControllerGetStringForButton(
                static_cast<SDL_GameControllerButton>(event.cbutton.button));
            set(ControlOfSdlName(name ? name : ""), event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        }
        case SDL_CONTROLLERAXISMOTION:
            switch (event.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX:
                    device->x = event.caxis.value;
                    break;
                case SDL_CONTROLLER_AXIS_LEFTY:
                    device->y = event.caxis.value;
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: {
                    const char* name = SDL_GameControllerGetStringForAxis(
                        static_cast<SDL_GameControllerAxis>(event.caxis.axis));
                    set(ControlOfSdlName(name ? name : ""), event.caxis.value > kAxisThreshold);
                    break;
                }
                default:
                    return;
            }
            break;
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            if (controller) return;
            set(ControlOfRawButton(event.jbutton.button), event.type == SDL_JOYBUTTONDOWN);
            break;
        case SDL_JOYHATMOTION:
            if (controller || event.jhat.hat != 0) return;
            device->hat = event.jhat.value;
            break;
        case SDL_JOYAXISMOTION:
            if (controller || event.jaxis.axis > 1) return;
            (event.jaxis.axis == 0 ? device->x : device->y) = event.jaxis.value;
            break;
        default:
            return;
    }

    // A d-pad may come as buttons, a hat or the first stick: any of them counts.
    ControlState state = device->buttons;
    const auto either = [&](Control control, bool also) {
        state[static_cast<int>(control)] = state[static_cast<int>(control)] || also;
    };
    either(Control::Up, (device->hat & SDL_HAT_UP) || device->y < -kAxisThreshold);
    either(Control::Down, (device->hat & SDL_HAT_DOWN) || device->y > kAxisThreshold);
    either(Control::Left, (device->hat & SDL_HAT_LEFT) || device->x < -kAxisThreshold);
    either(Control::Right, (device->hat & SDL_HAT_RIGHT) || device->x > kAxisThreshold);
    Stage(*device, state, listener);
}

}  // namespace zandrel::companion
