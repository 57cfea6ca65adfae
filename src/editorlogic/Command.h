#pragma once

namespace zandrel {

// Every command that a menu item, a toolbar position, a quick button, an
// editor button or a hot spot can start. The frame window runs them all in
// one place (FrameWindow::RunCommand).
enum class Command {
    New,
    Open,
    SaveAs,
    QuickSave,
    ChooseProgram,
    Run,  // RunDos in mode "Dos", Open9X in any other mode
    RunDos,
    Open9X,
    Close9X,
    Validate,
    ChangeMode,
    ProgramLocations,
    Options,
    PadSetup,  // teach Zandrel a pad: its buttons and which pad it plays
    AboutModal,
    AboutModeless,
    QuickSet,
    Diagonals,
    ShiftsPad1,
    ShiftsShownPad,  // the shift-keys dialog of the pad the editor shows
    SelectKey,       // Select Key for the slot in EditSlot
    Exit,
};

}  // namespace zandrel
