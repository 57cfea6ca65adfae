#pragma once
#include <SDL.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "AssignPads.h"
#include "EvdevPad.h"
#include "PadControls.h"
#include "mapper/PadReport.h"

namespace zandrel::companion {

class VirtualPadFeed;

// The pads connected, with their state as Controls. Used on the pad thread
// only.
//
// SDL finds the pads (as they come and go) and their game-controller
// mappings, but a real pad's events are read from its own evdev node
// (EvdevPad) by a thread of its own that waits in that read, so that the way
// from the kernel to the keys is the wake-up of that read and nothing else:
// SDL gives no descriptor to wait on, and reading a pad through it would mean
// a second reader of every event. The listener hears of a real pad's changes
// on that thread. SDL's virtual joysticks (the virtual pad feed) are read
// through SDL's events, a batch of them at a time, on the pad thread.
class SdlPads {
  public:
    class Listener {
      public:
        virtual ~Listener() = default;
        virtual void DevicesChanged() = 0;
        // `when`: the time of the change, the kernel's for a real pad.
        virtual void ControlsChanged(int device, ControlState before, ControlState after,
                                     EvdevPad::TimePoint when) = 0;
        // A raw input moved (only when raw inputs are reported), numbered as
        // mapping lines number them.
        virtual void RawInputChanged(int /*device*/, RawInput /*input*/) {}
    };

    // Where mappings come from, in the order they are read: a later line for
    // a GUID replaces an earlier one.
    struct MappingSources {
        std::string database;            // a gamecontrollerdb.txt file, "" for none
        std::vector<std::string> lines;  // Zandrel's own, then the user's
    };

    // Starts SDL's joystick and game-controller parts and reads the mappings.
    // `virtualOnly`: real pads are left out (the virtual pads take their place).
    // Also opens each real pad through SDL's joystick part, whose events
    // (read by Dispatch) tell its raw inputs: for Pad Setup, not for mapping.
    void ReportRawInputs() { reportRaw_ = true; }
    bool Init(bool virtualOnly, const VirtualPadFeed* feed, const MappingSources& mappings,
              std::string& error);
    ~SdlPads();

    // Lets SDL look for pads coming and going and read the virtual pads, and
    // hands on what changed: all changes of a pad in one batch as one.
    void Dispatch(Listener& listener);
    // The pads connected, in the order they were plugged in; those present at
    // the start go by their place.
    std::vector<PadDevice> Devices() const;
    // Where each raw axis of a pad rests (its value when it was opened, as
    // SDL's joystick part tells it); empty unless raw inputs are reported.
    std::vector<int> AxisRests(int id) const;

    // How real pads are read: by a thread of their own each, waiting in the
    // read (call before the first Dispatch; GoneFd is then readable when a
    // reader found its device gone, and ReapGone takes such pads out), or by
    // the caller waiting on ReadFds and calling Read for one that is ready
    // (`hangUp`: the device reported an error or hang-up).
    void ReadOnThreads() { readersOnThreads_ = true; }
    int GoneFd() const { return goneFd_; }
    void ReapGone(Listener& listener);
    std::vector<int> ReadFds() const;
    void Read(int fd, bool hangUp, Listener& listener);

  private:
    struct Device {
        SDL_JoystickID id = -1;
        std::string name, place, guid;
        bool known = true;
        std::unique_ptr<EvdevPad> evdev;  // a real pad, and its reading
        std::thread reader;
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
    void ReportRaw(const Device& device, const SDL_Event& event, Listener& listener);
    void Stage(Device& device, ControlState next, Listener& listener);
    void Flush(Device& device, Listener& listener);
    void FlushAll(Listener& listener);

    bool initialised_ = false;
    bool virtualOnly_ = false;
    bool reportRaw_ = false;
    bool firstDispatch_ = true;
    const VirtualPadFeed* feed_ = nullptr;
    void StartReaders(Listener& listener);

    std::vector<Device> devices_;
    bool readersOnThreads_ = false;
    int goneFd_ = -1;
    std::mutex goneMutex_;
    std::vector<SDL_JoystickID> gone_;  // by the readers' threads
};

}  // namespace zandrel::companion
