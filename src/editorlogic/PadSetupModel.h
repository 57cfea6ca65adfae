#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "mapper/PadReport.h"
#include "profile/SlotNames.h"
#include "session/EditorState.h"

namespace zandrel {

class Session;

// Pad Setup as data: for one profile pad, which physical pad plays it, then
// its buttons one at a time in the order Quick Set fills them, each taught
// by pressing it (a button, a hat direction or half of an axis). Okay stores
// the layout as an SDL mapping line for the pad's GUID in the user's pad
// mappings (read after every other mapping, so it wins) and the pad's place
// in circuits.ini.
class PadSetupModel {
  public:
    enum class Stage { ChoosePad, Teach, Done };

    // Opens on the pad the editor shows; `folder` is the companions' setup
    // folder.
    PadSetupModel(const Session& session, std::string folder);

    // Chooses the profile pad to teach; starts over.
    void ChoosePad(Pad pad);
    Pad pad() const { return pad_; }

    // What the pad reporter tells; a raw input of the chosen pad (or, while
    // choosing, of any pad) moves the walk on. Returns whether it did.
    bool Report(const PadReportEvent& event);

    void Skip();   // leaves the button as it is and goes on
    void Back();   // to the button before (or to choosing the pad)
    void Clear();  // the button gets no input and stays the one asked for

    // Okay: stores the layout and the place. "" on success, else why not.
    std::string Store();
    // Puts the pad back to the layout the shipped mappings give it: its own
    // line goes from the user's mappings. "" on success, else why not.
    std::string RestoreKnownLayout();

    Stage stage() const { return stage_; }
    // The button asked for (Teach): its name in PadButtons order's walk.
    std::string CurrentButton() const;
    // "Press a button on the pad for SNES Pad 1", "Press A", or what Okay does.
    std::string Prompt() const;
    // The input taught for a button ("b2", "h0.1", "-a1"; "" for none yet).
    std::string InputOf(std::string_view button) const;
    const std::vector<std::string>& Walk() const { return walk_; }
    // The physical pad chosen, if any.
    const LivePadDevice* Device() const { return device_ ? &*device_ : nullptr; }
    std::string DeviceText() const;
    // The SDL mapping line Okay stores ("" before a pad is chosen).
    std::string MappingLine() const;

  private:
    std::optional<std::string> InputOfRaw(const PadReportEvent& event);
    void Teach(const std::string& input);

    const Session& session_;
    std::string folder_;
    Pad pad_ = Pad::Snes1;
    Stage stage_ = Stage::ChoosePad;
    std::vector<std::string> walk_;
    std::map<std::string, std::string> inputs_;
    std::size_t current_ = 0;
    std::optional<LivePadDevice> device_;
    // Per device and axis: where it rests (its first value seen) and the end
    // it is pushed to now (-1, 0, 1); per device and hat: its directions now.
    std::map<std::pair<int, int>, int> axisRest_, axisSide_, hatBits_;
};

}  // namespace zandrel
