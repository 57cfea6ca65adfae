/*
 * Builds the About box's two texts on each call and keeps no state: a version line from the
 * build's three version numbers, and one fixed block of introduction and change notes.
 */
#include "editorlogic/AboutText.h"

namespace zandrel {

// Numbers are joined without padding, so 1, 3, 8 gives "Version 1.3.8" and a minor of 10 gives
// "1.10", not a decimal fraction.
std::string AboutVersionText(int major, int minor, int revision) {
    return "Version " + std::to_string(major) + "." + std::to_string(minor) + "." +
           std::to_string(revision);
}

// Hands the build's version macros to the overload above, so the format lives in one place.
std::string AboutVersionText() {
    return AboutVersionText(ZANDREL_VERSION_MAJOR, ZANDREL_VERSION_MINOR, ZANDREL_VERSION_PATCH);
}

std::string AboutNotes() {
    // The literals join into one string with nothing put between them. A source line without "\n"
    // runs on into the next, so it must carry its own space at the join; each paragraph of the
    // introduction is a single line this way.
    return "Zandrel is a front end for SNESKey and SNESKey9X, the programs that turn two SNES "
           "pads and a SideWinder pad plugged into your PC into a keyboard.\n"
           "\n"
           "Click a button on the picture of the pad and press the keys it should send. "
           "Zandrel checks every key against the keys SNESKey knows, saves your profiles as INI "
           "files for SNESKey (DOS) or SKI files for SNESKey9X (Windows), and starts the mapping "
           "program with the profile for you.\n"
           "\n"
           "What's new\n"
           "\n"
           "2024-11-30  Version 1.3.8\n"
           "  - Skins can be picked from the Skins folder, and each pad has its own label "
           "colour.\n"
           "  - The four quick buttons can be set to any of fourteen commands.\n"
           "  - The Options window has learned to stand up for itself.\n"
           "\n"
           "2024-09-14  Version 1.3.0\n"
           "  - SNESKey9X can be activated, hidden, minimised or have its About window clicked "
           "right after it opens, and is closed again when Zandrel exits.\n"
           "  - Command-line switches for running a profile straight away (Zandrel /? lists "
           "them).\n"
           "\n"
           "2024-06-02  Version 1.2.0\n"
           "  - Quick Set captures all the buttons of a pad in one go.\n"
           "  - Shift keys and diagonals for every pad.\n"
           "\n"
           "2024-03-21  Version 1.0.0\n"
           "  - First release: edit, validate, save and run SNESKey profiles.\n";
}

}  // namespace zandrel
