/*
 * Keeps the profile's texts in arrays indexed by pad and position, and notes real edits in
 * changed. Access by button name or slot name is first turned into an index, so every button write
 * ends in SetButtonAt, where the flag is set. Diagonals have their own path, which leaves the flag
 * alone.
 */
#include "profile/Profile.h"

#include <stdexcept>

#include "profile/Text.h"

namespace zandrel {
namespace {

// The match is exact, letter case included. An unknown name throws, since index 0 would quietly
// reach another button.
int ButtonIndex(Pad pad, std::string_view button) {
    const auto buttons = PadButtons(pad);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] == button) return static_cast<int>(i);
    throw std::invalid_argument("no button " + std::string(button));
}

}  // namespace

const std::string& Profile::Button(Pad pad, std::string_view button) const {
    return ButtonAt(pad, ButtonIndex(pad, button));
}

void Profile::SetButton(Pad pad, std::string_view button, std::string text) {
    SetButtonAt(pad, ButtonIndex(pad, button), std::move(text));
}

// The index is not checked: it must lie within PadButtons(pad), so 0 to 11 for an SNES pad
// although its row has room for 14.
const std::string& Profile::ButtonAt(Pad pad, int index) const {
    return buttons_[PadIndex(pad)][index];
}

void Profile::SetButtonAt(Pad pad, int index, std::string text) {
    auto& slot = buttons_[PadIndex(pad)][index];
    if (slot == text) return;  // like a text box, only a real change counts
    slot = std::move(text);
    changed = true;
}

const std::string& Profile::DiagonalOf(Pad pad, Diagonal which) const {
    return diagonals_[PadIndex(pad)][static_cast<int>(which)];
}

void Profile::SetDiagonal(Pad pad, Diagonal which, std::string text) {
    diagonals_[PadIndex(pad)][static_cast<int>(which)] = std::move(text);
}

// Returns a copy, so later edits of the slot do not show in it.
std::optional<std::string> Profile::Slot(std::string_view slotName) const {
    const auto ref = FindSlot(slotName);
    if (!ref) return std::nullopt;
    if (ref->diagonal) return DiagonalOf(ref->pad, static_cast<Diagonal>(ref->index));
    return ButtonAt(ref->pad, ref->index);
}

bool Profile::SetSlot(std::string_view slotName, std::string text) {
    const auto ref = FindSlot(slotName);
    if (!ref) return false;
    if (ref->diagonal)
        SetDiagonal(ref->pad, static_cast<Diagonal>(ref->index), std::move(text));
    else
        SetButtonAt(ref->pad, ref->index, std::move(text));
    return true;
}

// Goes through SetButtonAt, so clearing a pad that is already empty does not mark the profile
// changed.
void Profile::ClearPad(Pad pad) {
    for (std::size_t i = 0; i < PadButtons(pad).size(); ++i) SetButtonAt(pad, i, "");
}

// Blanks are removed only for the test: "  " becomes "none", while a text such as " a " stays as
// typed. A filled slot marks the profile changed.
void Profile::FillNone(Pad pad) {
    for (std::size_t i = 0; i < PadButtons(pad).size(); ++i)
        if (RemoveSpaces(ButtonAt(pad, i)).empty()) SetButtonAt(pad, i, "none");
}

void Profile::FillNoneDiagonals(Pad pad) {
    for (int i = 0; i < 4; ++i)
        if (RemoveSpaces(DiagonalOf(pad, static_cast<Diagonal>(i))).empty())
            SetDiagonal(pad, static_cast<Diagonal>(i), "none");
}

void Profile::SetProgName(std::string text) {
    if (progName_ == text) return;
    progName_ = std::move(text);
    changed = true;
}

void Profile::SetXtra(std::string text) {
    if (xtra_ == text) return;
    xtra_ = std::move(text);
    changed = true;
}

}  // namespace zandrel
