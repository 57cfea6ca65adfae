#pragma once
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "AssignPads.h"
#include "EvdevPad.h"
#include "PadControls.h"

namespace zandrel::companion {

class VirtualPadFeed;

// The pads connected, with their state as Controls. Used on the pad thread
// only.
//
// SDL finds the pads (as they come and go) and their game-controller
// mappings, but a real pad's events are read here from its own evdev node
// (EvdevPad), so that the way from the kernel to the keys is one read and
// nothing else: SDL gives no descriptor to wait on, and reading a pad through
// it would mean a second reader of every event. SDL's virtual joysticks (the
// virtual pad feed) are read through SDL's events, a batch of them at a time.
class SdlPads {
  public:
    class Listener {
      public:
        virtual ~Listener() = default;
        virtual void DevicesChanged() = 0;
        // `when`: the time of the change, the kernel's for a real pad.
        virtual void ControlsChanged(int device, ControlState before, ControlState after,
                                     EvdevPad::TimePoint when) = 0;
    };

    // Where mappings come from, in the order they are read: a later line for
    // a GUID replaces an earlier one.
    struct MappingSources {
        std::string database;            // a gamecontrollerdb.txt file, "" for none
        std::vector<std::string> lines;  // Zandrel's own, then the user's
    };

    // Starts SDL's joystick and game-controller parts and reads the mappings.
    // `virtualOnly`: real pads are left out (the virtual pads take their place).
    bool Init(bool virtualOnly, const VirtualPadFeed* feed, const MappingSources& mappings,
              std::string& error);
    ~SdlPads();

    // Lets SDL look for pads coming and going and read the virtual pads, and
    // hands on what changed: all changes of a pad in one batch as one.
    void Dispatch(Listener& listener);
    // The pads connected, in the order they were plugged in; those present at
    // the start go by their place.
    std::vector<PadDevice> Devices() const;

    // The descriptors of the real pads, and reading one that is ready
    // (`hangUp`: the device reported an error or hang-up). A pad whose device
    // has gone is taken out at once.
    std::vector<int> ReadFds() const;
    void Read(int fd, bool hangUp, Listener& listener);
    // Changes whenever a pad comes or goes.
    unsigned Generation() const { return generation_; }

  private:
    struct Device {
        SDL_JoystickID id = -1;
        std::string name, place, guid;
        bool known = true;
        std::unique_ptr<EvdevPad> evdev;  // a real pad
        // A virtual pad, read through SDL.
        SDL_GameController* controller = nullptr;
        SDL_Joystick* joystick = nullptr;
        ControlState buttons;
        Uint8 hat = SDL_HAT_CENTERED;
        Sint16 x = 0, y = 0;
        // What the listener was last told, and the batch's changes since.
        ControlState state, pending, touched;
    };
    void Add(int index);
    void Remove(SDL_JoystickID id);
    Device* Find(SDL_JoystickID id);
    void Handle(const SDL_Event& event, Listener& listener);
    void Stage(Device& device, ControlState next, Listener& listener);
    void Flush(Device& device, Listener& listener);
    void FlushAll(Listener& listener);

    bool initialised_ = false;
    bool virtualOnly_ = false;
    bool firstDispatch_ = true;
    const VirtualPadFeed* feed_ = nullptr;
    std::vector<Device> devices_;
    unsigned generation_ = 0;
};

}  // namespace zandrel::companion
