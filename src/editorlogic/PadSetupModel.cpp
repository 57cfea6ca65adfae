/*
 * Walks the user through teaching a pad's buttons and turns the answers into an SDL mapping line.
 * Report receives the reporter's events: the first press chooses the device, and later presses on
 * that device go through InputOfRaw to Teach, one button of the walk at a time. The stage moves
 * from ChoosePad through Teach to Done, with Skip and Back moving along the same walk. Nothing is
 * written until Store, which saves the mapping and then a rule that ties the pad to its port.
 */
#include "editorlogic/PadSetupModel.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "editorlogic/AccessibleNames.h"
#include "editorlogic/LivePads.h"
#include "editorlogic/QuickSetModel.h"
#include "mapper/CompanionSetup.h"
#include "mapper/PadControls.h"
#include "mapper/PadMappingsFile.h"
#include "profile/SlotNames.h"
#include "session/Session.h"

namespace zandrel {
namespace {

// Quick Set's rows, top to bottom, that the pad has a button for.
std::vector<std::string> WalkOf(Pad pad) {
    const auto buttons = PadButtons(pad);
    std::vector<std::string> walk;
    // Looping over the rows and not over the pad's buttons is what gives the walk Quick Set's
    // order.
    for (std::string_view row : kQuickSetRowNames)
        if (std::find(buttons.begin(), buttons.end(), row) != buttons.end()) walk.emplace_back(row);
    return walk;
}

constexpr int kHatDirections[] = {1, 2, 4, 8};  // SDL_HAT_UP, RIGHT, DOWN, LEFT

// A mapping line's name field cannot hold a comma.
std::string NameForLine(std::string name) {
    // "Pad, Two" becomes "Pad  Two", and an empty name becomes "Pad", so the field is never empty.
    std::replace(name.begin(), name.end(), ',', ' ');
    return name.empty() ? "Pad" : name;
}

}  // namespace

PadSetupModel::PadSetupModel(const Session& session, std::string folder)
    : session_(session), folder_(std::move(folder)) {
    ChoosePad(session.editor.pads.ShownPad());
}

void PadSetupModel::ChoosePad(Pad pad) {
    pad_ = pad;
    walk_ = WalkOf(pad);
    // Only the answers are dropped. What is known of hats and axes stays, so a direction still
    // held is not taken for a new press.
    inputs_.clear();
    current_ = 0;
    device_.reset();
    stage_ = Stage::ChoosePad;
}

std::optional<std::string> PadSetupModel::InputOfRaw(const PadReportEvent& event) {
    const RawInput& raw = event.raw;
    // Indexes repeat from one device to the next, so the device is part of the key.
    const std::pair key{event.device, raw.index};
    switch (raw.kind) {
        case RawInput::Kind::Button:
            // Only the press counts; the release gives no input.
            if (raw.value) return "b" + std::to_string(raw.index);
            return std::nullopt;
        case RawInput::Kind::Hat: {
            const int before = hatBits_[key];
            // Stored before the comparison below, so a held direction is reported once. On hat 0,
            // going from 1 to 3 gives "h0.2". If two directions arrive together, only the lowest
            // bit is reported.
            hatBits_[key] = raw.value;
            // A direction newly pressed, one at a time.
            for (int bit : kHatDirections)
                if ((raw.value & bit) && !(before & bit))
                    return "h" + std::to_string(raw.index) + "." + std::to_string(bit);
            return std::nullopt;
        }
        case RawInput::Kind::Axis: {
            // Where it rests is what the reporter told at the plug (a
            // trigger rests at one end), else where it was first seen; a
            // push counts from there, beyond half of the travel.
            int seenFirst = raw.value;
            for (const LivePadDevice& device : session_.editor.live.devices)
                if (device.id == event.device && raw.index < std::ssize(device.axisRests))
                    seenFirst = device.axisRests[raw.index];
            // try_emplace keeps the first rest found for this axis, so later movement cannot shift
            // the point that pushes are measured from.
            const auto rest = axisRest_.try_emplace(key, seenFirst).first->second;
            const int offset = raw.value - rest;
            const int side = offset > kAxisHalfThreshold    ? 1
                             : offset < -kAxisHalfThreshold ? -1
                                                            : 0;
            // The side is remembered even when nothing is reported. Returning to the middle stores
            // 0 and lets the next push count, while an axis held over gives no second input.
            const int before = std::exchange(axisSide_[key], side);
            if (side == 0 || side == before) return std::nullopt;
            // A trigger resting at an end has one half: the whole axis.
            const bool fromEnd = rest < -kAxisHalfThreshold || rest > kAxisHalfThreshold;
            // For axis 2, a trigger resting at the low end gives "a2" and one resting at the high
            // end gives "a2~", the inverted axis. A stick resting near the middle gives "+a2" or
            // "-a2".
            if (fromEnd) return "a" + std::to_string(raw.index) + (side < 0 ? "~" : "");
            return std::string(side > 0 ? "+a" : "-a") + std::to_string(raw.index);
        }
    }
    return std::nullopt;
}

bool PadSetupModel::Report(const PadReportEvent& event) {
    using Kind = PadReportEvent::Kind;
    if (event.kind == Kind::Unplug && device_ && event.device == device_->id) {
        // The pad went: choose again.
        const Pad pad = pad_;
        ChoosePad(pad);
        return true;
    }
    if (event.kind != Kind::Raw) return false;
    if (stage_ == Stage::Teach && (!device_ || event.device != device_->id)) return false;
    // Runs before the stage is looked at, so hats and axes are also tracked while choosing a pad
    // and after the walk is done.
    const std::optional<std::string> input = InputOfRaw(event);
    if (!input) return false;
    if (stage_ == Stage::ChoosePad) {
        const auto& devices = session_.editor.live.devices;
        const auto found =
            std::find_if(devices.begin(), devices.end(),
                         [&](const LivePadDevice& d) { return d.id == event.device; });
        if (found == devices.end()) return false;
        // This press only picks the device; the button it came from is not taught. The device is
        // copied, so it outlasts changes to the live list.
        device_ = *found;
        stage_ = Stage::Teach;
        current_ = 0;
        return true;
    }
    if (stage_ != Stage::Teach) return false;
    Teach(*input);
    return true;
}

void PadSetupModel::Teach(const std::string& input) {
    // One input plays one button: taught again, it leaves the one it had.
    for (auto& [button, taught] : inputs_)
        if (taught == input) taught.clear();
    // In the Teach stage current_ is below the walk's size, which this index relies on. Reaching
    // the size ends the stage in the same step.
    inputs_[walk_[current_]] = input;
    if (++current_ == walk_.size()) stage_ = Stage::Done;
}

void PadSetupModel::Skip() {
    if (stage_ != Stage::Teach) return;
    // Skipping leaves an input taught earlier in place; Clear is what removes it.
    if (++current_ == walk_.size()) stage_ = Stage::Done;
}

void PadSetupModel::Back() {
    if (stage_ == Stage::Done) {
        stage_ = Stage::Teach;
        // Done leaves current_ one past the end, so it is set back to the last button.
        current_ = walk_.size() - 1;
    } else if (stage_ == Stage::Teach && current_ > 0) {
        --current_;
    } else if (stage_ == Stage::Teach) {
        stage_ = Stage::ChoosePad;
        device_.reset();
    }
}

void PadSetupModel::Clear() {
    if (stage_ == Stage::Teach) inputs_[walk_[current_]].clear();
}

std::string PadSetupModel::CurrentButton() const {
    return stage_ == Stage::Teach ? walk_[current_] : "";
}

std::string PadSetupModel::Prompt() const {
    switch (stage_) {
        case Stage::ChoosePad:
            return std::string("Press a button on the pad for ") + PadLongName(pad_);
        case Stage::Teach:
            return "Press " + walk_[current_];
        case Stage::Done:
            return "Click Okay to keep this layout";
    }
    return {};
}

std::string PadSetupModel::InputOf(std::string_view button) const {
    const auto found = inputs_.find(std::string(button));
    // A button never taught and one that was cleared both read as empty.
    return found == inputs_.end() ? "" : found->second;
}

std::string PadSetupModel::DeviceText() const {
    if (!device_) {
        const LivePadState& live = session_.editor.live;
        if (!live.running) return "The pads are not read yet: Zandrel's own sneskey reads them";
        if (live.devices.empty()) return "No pad is plugged in";
        return "No pad chosen yet";
    }
    return device_->name + (device_->known ? "" : " (no mapping knows it)") + " at " +
           device_->place;
}

std::string PadSetupModel::MappingLine() const {
    if (!device_) return "";
    std::string line = device_->guid + "," + NameForLine(device_->name) + ",";
    for (const companion::ControlRow& row : companion::kControlRows) {
        // A control this pad has no button for gives an empty name and is left out.
        const std::string_view button = companion::ButtonNameOf(pad_, row);
        if (button.empty()) continue;
        const std::string input = InputOf(button);
        // A control named "a" taught as button 0 adds "a:b0,".
        if (!input.empty()) line += std::string(row.sdlName) + ":" + input + ",";
    }
    return line + "platform:Linux,";
}

std::string PadSetupModel::Store() {
    if (!device_) return "Press a button on the pad first, so that Zandrel knows which pad it is.";
    // A line without a control would make the pad known with nothing on it.
    if (std::all_of(inputs_.begin(), inputs_.end(), [](const auto& i) { return i.second.empty(); }))
        return "No button is set yet: press the buttons the picture asks for, or click Cancel.";
    // An empty text means success. On a fault the rule below is not stored, so no port is assigned
    // after a failed mapping.
    if (std::string fault = StorePadMapping(folder_, MappingLine()); !fault.empty()) return fault;
    // Without a known place there is no port to name, and the mapping alone is kept.
    if (device_->place.empty()) return "";
    return StoreCircuitsRule(folder_, PadIndex(pad_), "port:" + device_->place);
}

std::string PadSetupModel::RestoreKnownLayout() {
    if (!device_) return "Press a button on the pad first, so that Zandrel knows which pad it is.";
    // Removal goes by the device's guid and needs no taught buttons.
    return RemovePadMapping(folder_, device_->guid);
}

}  // namespace zandrel
