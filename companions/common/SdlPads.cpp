/*
 * Turns SDL's joystick and game-controller events into Control states for a listener. Dispatch
 * empties SDL's queue through Handle, which keeps the device list current with Add and Remove and
 * folds each input event into its device's stored inputs, then reports the combined state if it
 * differs from the last one. Init has to succeed before the first Dispatch, which sorts the pads
 * found at the start and announces them together. Between dispatches the caller polls the
 * descriptors from AddWakeFds and gives the ready ones to Drain.
 */
#include "SdlPads.h"

#include <fcntl.h>
#include <libevdev/libevdev.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "VirtualPadFeed.h"

namespace zandrel::companion {
namespace {

// A stick or trigger counts as pressed beyond half of its travel.
constexpr int kAxisThreshold = 16384;

// Buttons with no Control, such as the guide button or a stick click, give nullopt and leave the
// pad's state as it was.
std::optional<Control> ControlOfControllerButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return Control::South;
        case SDL_CONTROLLER_BUTTON_B:
            return Control::East;
        case SDL_CONTROLLER_BUTTON_X:
            return Control::West;
        case SDL_CONTROLLER_BUTTON_Y:
            return Control::North;
        case SDL_CONTROLLER_BUTTON_BACK:
            return Control::Back;
        case SDL_CONTROLLER_BUTTON_START:
            return Control::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return Control::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return Control::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Control::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Control::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Control::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Control::Right;
        default:
            return std::nullopt;
    }
}

// Where a device is plugged in: its physical path ("usb-0000:00:14.0-2/input0"),
// which stays the same for a port whatever pad is plugged there. Bluetooth
// pads share their adapter's path and go by their own address instead.
std::string PlaceOf(int fd, const char* path) {
    // Stays empty when libevdev cannot read the device or it reports no usable path, and the
    // device node's path is returned instead.
    std::string place;
    libevdev* device = nullptr;
    if (libevdev_new_from_fd(fd, &device) == 0) {
        const char* phys = libevdev_get_phys(device);
        const char* uniq = libevdev_get_uniq(device);
        if (libevdev_get_id_bustype(device) == BUS_BLUETOOTH && uniq && *uniq)
            place = std::string("bluetooth-") + uniq;
        else if (phys && *phys)
            place = phys;
        // This frees the libevdev object and the strings it lent, which place has copied by now.
        // It does not close fd, which the caller keeps as the wake-up descriptor.
        libevdev_free(device);
    }
    return place.empty() ? path : place;
}

}  // namespace

bool SdlPads::Init(bool virtualOnly, const VirtualPadFeed* feed, std::string& error) {
    // Stored before SDL starts, because Add consults both members as soon as events are handled.
    // The hints below must likewise be set before SDL_Init to affect how the joystick part starts.
    virtualOnly_ = virtualOnly;
    feed_ = feed;
    // No window and no signal handlers: the companion handles its signals.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // HIDAPI would read some pads through hidraw, where the wake-up
    // descriptors above do not look; evdev serves every pad.
    SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
    // Only the joystick, game-controller and event parts start: no video or
    // audio driver is opened, so no window appears and SDL_VIDEODRIVER and
    // SDL_AUDIODRIVER need no setting (also under Xvfb or on a console).
    if (SDL_Init(SDL_INIT_GAMECONTROLLER) != 0) {
        error = std::string("Cannot read game pads: SDL could not start (") + SDL_GetError() + ").";
        return false;
    }
    // Set only on success, so that the destructor does not quit a subsystem that never started.
    initialised_ = true;
    return true;
}

// Handles are closed while SDL's joystick part is still running, and only then is it shut down.
SdlPads::~SdlPads() {
    while (!devices_.empty()) Remove(devices_.back().id);
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlPads::Dispatch(Listener& listener) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event, listener);
    // Pads already plugged in arrive as ordinary added events during the first call. Handle stays
    // silent about them, so the listener gets one notice, after sorting, even when there are no
    // pads. Later pads are appended unsorted, which gives the order Devices promises.
    if (firstDispatch_) {
        firstDispatch_ = false;
        std::stable_sort(devices_.begin(), devices_.end(),
                         [](const Device& a, const Device& b) { return a.place < b.place; });
        listener.DevicesChanged();
    }
}

std::vector<PadDevice> SdlPads::Devices() const {
    std::vector<PadDevice> list;
    for (const auto& d : devices_) list.push_back({d.id, d.name, d.place});
    return list;
}

void SdlPads::AddWakeFds(std::vector<pollfd>& fds) const {
    for (const auto& d : devices_)
        if (d.wakeFd >= 0) fds.push_back({d.wakeFd, POLLIN, 0});
}

// Reads until the non-blocking descriptor has nothing left; otherwise the next poll would return
// at once for the same data.
void SdlPads::Drain(const pollfd& ready) {
    char discard[1024];
    ssize_t n;
    while ((n = ::read(ready.fd, discard, sizeof discard)) > 0) {
    }
    // errno is looked at only when read failed. EAGAIN is the normal end of the data and EINTR a
    // mere interruption, so neither means that the device went away.
    const bool gone = (ready.revents & (POLLERR | POLLHUP | POLLNVAL)) ||
                      (n < 0 && errno != EAGAIN && errno != EINTR);
    if (!gone) return;
    for (auto& d : devices_) {
        if (d.wakeFd != ready.fd) continue;
        ::close(d.wakeFd);
        // With -1 AddWakeFds skips the device. It stays in the list, and so in Devices, until SDL
        // sends its removal event.
        d.wakeFd = -1;
    }
}

// The pointer goes into devices_, so a later Add or Remove may invalidate it.
SdlPads::Device* SdlPads::Find(SDL_JoystickID id) {
    for (auto& d : devices_)
        if (d.id == id) return &d;
    return nullptr;
}

// The index is SDL's momentary device index, good only for opening. The instance id read after
// opening identifies the pad from then on.
void SdlPads::Add(int index) {
    const bool isVirtual = SDL_JoystickIsVirtual(index);
    if (virtualOnly_ && !isVirtual) return;
    Device device;
    if (SDL_IsGameController(index)) {
        device.controller = SDL_GameControllerOpen(index);
        // This joystick belongs to the controller, so whoever lets the device go closes the
        // controller alone. If the controller failed to open, the joystick is null and the check
        // below drops the device.
        device.joystick = SDL_GameControllerGetJoystick(device.controller);
    } else {
        device.joystick = SDL_JoystickOpen(index);
    }
    if (!device.joystick) return;
    device.id = SDL_JoystickInstanceID(device.joystick);
    // SDL counts opens of the same device, so closing here gives back just the extra reference and
    // the listed entry keeps its own.
    if (Find(device.id)) {
        if (device.controller)
            SDL_GameControllerClose(device.controller);
        else
            SDL_JoystickClose(device.joystick);
        return;
    }
    const char* name = SDL_JoystickName(device.joystick);
    device.name = name ? name : "";
    if (isVirtual) {
        device.place = feed_ ? feed_->PlaceOf(device.id) : "virtual";
    } else if (const char* path = SDL_JoystickPath(device.joystick)) {
        // O_NONBLOCK is what lets the read loop in Drain end. If the open fails, the pad is still
        // listed, with its node path as place and no wake-up descriptor.
        device.wakeFd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        device.place = device.wakeFd >= 0 ? PlaceOf(device.wakeFd, path) : path;
    }
    devices_.push_back(std::move(device));
}

void SdlPads::Remove(SDL_JoystickID id) {
    const auto at =
        std::find_if(devices_.begin(), devices_.end(), [&](const Device& d) { return d.id == id; });
    if (at == devices_.end()) return;
    if (at->controller)
        SDL_GameControllerClose(at->controller);
    else
        SDL_JoystickClose(at->joystick);
    if (at->wakeFd >= 0) ::close(at->wakeFd);
    devices_.erase(at);
}

void SdlPads::Handle(const SDL_Event& event, Listener& listener) {
    switch (event.type) {
        case SDL_JOYDEVICEADDED:
            // For an added device "which" is a device index; for a removed one it is an instance
            // id.
            Add(event.jdevice.which);
            if (!firstDispatch_) listener.DevicesChanged();
            return;
        case SDL_JOYDEVICEREMOVED:
            // A pad that Add left out, such as a real one in virtual-only mode, goes without a
            // notice.
            if (!Find(event.jdevice.which)) return;
            Remove(event.jdevice.which);
            listener.DevicesChanged();
            return;
        default:
            break;
    }

    // Every input event names its device first ("which") in the same place.
    Device* device = Find(event.cbutton.which);
    if (!device) return;
    // SDL also sends plain joystick events for a pad opened as a controller. The joystick cases
    // below skip those, or one press could set a second, wrong control through kRawButtonOrder.
    const bool controller = device->controller != nullptr;
    switch (event.type) {
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto control = ControlOfControllerButton(event.cbutton.button))
                device->buttons[static_cast<int>(*control)] =
                    event.type == SDL_CONTROLLERBUTTONDOWN;
            break;
        case SDL_CONTROLLERAXISMOTION:
            switch (event.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX:
                    device->x = event.caxis.value;
                    break;
                case SDL_CONTROLLER_AXIS_LEFTY:
                    device->y = event.caxis.value;
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                    // The comparison is strict: a value of 16384 is still released, 16385 is
                    // pressed.
                    device->buttons[static_cast<int>(Control::LeftTrigger)] =
                        event.caxis.value > kAxisThreshold;
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                    device->buttons[static_cast<int>(Control::RightTrigger)] =
                        event.caxis.value > kAxisThreshold;
                    break;
                default:
                    return;
            }
            break;
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            if (controller || event.jbutton.button >= std::size(kRawButtonOrder)) return;
            device->buttons[static_cast<int>(kRawButtonOrder[event.jbutton.button])] =
                event.type == SDL_JOYBUTTONDOWN;
            break;
        case SDL_JOYHATMOTION:
            if (controller || event.jhat.hat != 0) return;
            // The hat value is a bit mask, so a diagonal such as up and right sets two directions
            // below.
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
    // The directions are merged into a copy, never into device->buttons. With y at -20000 Up is
    // set, and once y is back at 0 it clears, unless the button or hat still holds it.
    state[static_cast<int>(Control::Up)] = state[static_cast<int>(Control::Up)] ||
                                           (device->hat & SDL_HAT_UP) ||
                                           device->y < -kAxisThreshold;
    state[static_cast<int>(Control::Down)] = state[static_cast<int>(Control::Down)] ||
                                             (device->hat & SDL_HAT_DOWN) ||
                                             device->y > kAxisThreshold;
    state[static_cast<int>(Control::Left)] = state[static_cast<int>(Control::Left)] ||
                                             (device->hat & SDL_HAT_LEFT) ||
                                             device->x < -kAxisThreshold;
    state[static_cast<int>(Control::Right)] = state[static_cast<int>(Control::Right)] ||
                                              (device->hat & SDL_HAT_RIGHT) ||
                                              device->x > kAxisThreshold;
    // Movement that crosses no threshold ends here: a stick going from 17000 to 30000 reports
    // nothing new.
    if (state == device->state) return;
    const ControlState before = device->state;
    // Stored before the callback, so the next event is compared with what the listener was last
    // told.
    device->state = state;
    listener.ControlsChanged(device->id, before, state);
}

}  // namespace zandrel::companion
