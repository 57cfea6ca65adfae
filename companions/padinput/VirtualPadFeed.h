#pragma once
#include <SDL.h>

#include <array>
#include <map>
#include <string>

#include "PadControls.h"
#include "VirtualPadLine.h"

namespace zandrel::companion {

// Virtual pads made with SDL_JoystickAttachVirtualEx and driven by lines of
// text (VirtualPadLine.h) from a file or named pipe, so that their presses
// travel SDL's own way to the mapping. A named pipe is opened for reading and
// writing, so it never reaches end of file: the feed waits for one writer
// after another, and the pads stay plugged in between. A regular file is
// always ready, so it is not waited on: it is read to its end at the start,
// and its pads stay plugged in after its last line. Used on the pad thread
// only, after SDL_Init.
class VirtualPadFeed {
  public:
    // False with `error` when the file cannot be opened or is a folder.
    bool Open(const std::string& path, std::string& error);
    ~VirtualPadFeed();

    // True for a regular file: read it with ReadLines at the start instead
    // of waiting on Fd().
    bool WholeFile() const { return wholeFile_; }
    // The descriptor to wait on; -1 once a file has been read to its end.
    int Fd() const { return fd_; }
    // The sentence for a descriptor that cannot be waited on (`error` the
    // system's reason).
    std::string CannotWatch(int error) const;
    // Reads what is there and carries out each whole line, calling `applied`
    // after each so that no change is merged with the next. Bad lines are
    // reported on standard error and skipped.
    template <typename Applied>
    void ReadLines(Applied applied) {
        while (NextLine()) {
            // A pad plugged in by this line is seen by SDL before its press.
            if (Apply(line_)) applied();
            ApplyPending();
            applied();
        }
    }

    // Where a virtual joystick is plugged in ("virtual-1"), "" for others.
    std::string PlaceOf(SDL_JoystickID id) const;

  private:
    struct Plugged {
        SDL_Joystick* joystick = nullptr;
        VirtualDpad style = VirtualDpad::Buttons;
        bool up = false, down = false, left = false, right = false;
    };
    bool NextLine();
    // Carries out the line; true when it plugged a pad in first, whose change
    // then waits for ApplyPending.
    bool Apply(const std::string& line);
    void ApplyPending();
    void Plug(int pad, VirtualDpad style);
    void Unplug(int pad);
    void SetControl(Plugged& plugged, Control control, bool down);
    void SendDpad(Plugged& plugged);

    int fd_ = -1;
    bool wholeFile_ = false;
    std::string path_;
    std::string pending_, line_;
    VirtualPadCommand waiting_;
    int lineNumber_ = 0;
    std::array<Plugged, kMaxVirtualPads> pads_{};
    std::map<SDL_JoystickID, int> padOfJoystick_;
};

}  // namespace zandrel::companion
