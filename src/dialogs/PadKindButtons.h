#pragma once

class QWidget;

namespace zandrel {

class PictureButton;

// The four picture buttons at the top left of a dialog that walks a pad's
// buttons (Quick Set, Pad Setup): the SNES and SideWinder kinds and the two
// SNES pads, with the editor's names, pictures and tooltips. The two SNES pad
// buttons cross as in the editor: cmdSNES2 shows SNES Pad 1.
struct PadKindButtons {
    PictureButton* snes = nullptr;
    PictureButton* sideWinder = nullptr;
    PictureButton* snes2 = nullptr;
    PictureButton* snes1 = nullptr;
};

PadKindButtons MakePadKindButtons(QWidget* dialog);

}  // namespace zandrel
