#pragma once
#include <SDL.h>
#include <poll.h>

#include <string>
#include <vector>

#include "AssignPads.h"
#include "PadControls.h"

namespace zandrel::companion {

class VirtualPadFeed;

// The pads SDL sees, each read as a game controller when SDL has a mapping
// for it and as a plain joystick otherwise, with its state as Controls.
// Used on the pad thread only.
//
// SDL reads the devices itself but gives no descriptor to wait on, and its
// own waiting function polls every millisecond while a joystick is open. So
// each real pad is also opened here, read-only, only to wake the pad thread:
// the kernel hands every event to all readers of a device at once, so when
// this descriptor is readable SDL's is too. What arrives here is discarded
// and SDL is asked to pump.
class SdlPads {
  public:
    class Listener {
      public:
        virtual ~Listener() = default;
        virtual void DevicesChanged() = 0;
        virtual void ControlsChanged(int device, ControlState before, ControlState after) = 0;
    };

    // Starts SDL's joystick and game-controller parts. `virtualOnly`: real
    // pads are left out (the virtual pads take their place).
    bool Init(bool virtualOnly, const VirtualPadFeed* feed, std::string& error);
    ~SdlPads();

    // Lets SDL read its devices and hands on every change since.
    void Dispatch(Listener& listener);
    // The pads connected, in the order they were plugged in; those present at
    // the start go by their place.
    std::vector<PadDevice> Devices() const;

    // The wake-up descriptors of the real pads, and reading one out. One
    // whose device has gone is closed, so that it cannot keep the thread busy
    // until SDL notices the device is gone.
    void AddWakeFds(std::vector<pollfd>& fds) const;
    void Drain(const pollfd& ready);

  private:
    struct Device {
        SDL_JoystickID id = -1;
        SDL_GameController* controller = nullptr;
        SDL_Joystick* joystick = nullptr;
        std::string name, place;
        int wakeFd = -1;
        ControlState buttons;
        Uint8 hat = SDL_HAT_CENTERED;
        Sint16 x = 0, y = 0;
        ControlState state;
    };
    void Add(int index);
    void Remove(SDL_JoystickID id);
    Device* Find(SDL_JoystickID id);
    void Handle(const SDL_Event& event, Listener& listener);

    bool initialised_ = false;
    bool virtualOnly_ = false;
    bool firstDispatch_ = true;
    const VirtualPadFeed* feed_ = nullptr;
    std::vector<Device> devices_;
};

}  // namespace zandrel::companion
