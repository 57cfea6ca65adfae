#include "files/FileCommands.h"

#include <cstdio>
#include <exception>
#include <optional>

#include "dos/DosPaths.h"
#include "dos/DosWorld.h"
#include "files/ProfileList.h"
#include "files/ProfileReader.h"
#include "files/ProfileWriter.h"
#include "profile/CommandError.h"
#include "profile/Files.h"
#include "profile/Paths.h"
#include "profile/Settings.h"
#include "profile/Text.h"
#include "session/Session.h"

namespace zandrel {
namespace {

std::string BareName(const std::string& path) {
    const auto slash = path.rfind(kPathSeparator);
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The folder of a path as the profile folder holds it: the path less its file
// name, without the final separator (the root keeps it; a bare name is in the
// current folder).
std::string FolderPart(const std::string& path) {
    std::string folder = path.substr(0, path.size() - BareName(path).size());
    if (folder.empty()) return ".";
    if (folder.size() > 1 && folder.back() == kPathSeparator) folder.pop_back();
    return folder;
}

std::optional<std::string> SelectedEntry(const Session& session) {
    const auto& editor = session.editor;
    if (editor.profileSelected < 0 ||
        editor.profileSelected >= static_cast<int>(editor.profileList.size()))
        return std::nullopt;
    return editor.profileList[editor.profileSelected];
}

// Save As takes the short form of the chosen name, which exists only for an
// existing file: a new file is created for that moment and deleted again, so
// that a refused save leaves nothing behind. An existing file is never emptied
// here; the writer replaces it whole or leaves it as it was.
std::optional<std::string> ShortFormOfChoice(const std::string& chosen) {
    if (FileExists(chosen)) return ShortPathOf(chosen);
    if (const std::string error = WriteWholeFile(chosen, " \r\n"); !error.empty())
        throw CommandError(error);
    std::string shortForm = ShortPathOf(chosen);
    if (std::remove(chosen.c_str()) != 0) return std::nullopt;
    return shortForm;
}

void SaveAs(Session& session) {
    FileDialogOptions options;
    options.title = "Select file to save as";
    options.filter = "SNESKey Files (*.ini)|*.ini;*.ski|SNESKey9X Files (*.ski)|*.ski;*.ini";
    const auto entry = SelectedEntry(session);
    options.filterIndex = entry && EqualsNoCase(LastChars(*entry, 3), "SKI") ? 2 : 1;
    options.initialDir = session.programFolder;
    if (entry) options.fileName = entry->substr(0, entry->size() >= 4 ? entry->size() - 4 : 0);
    options.confirmOverwrite = true;
    const auto chosen = session.prompts.SaveFile(options);
    if (!chosen) return;

    const auto shortForm = ShortFormOfChoice(*chosen);
    if (!shortForm) return;
    const bool saved = SaveSet(session, *shortForm);
    session.shared.CurrentProfilePath = *shortForm;
    if (!saved) return;  // refused: the gate has said why; the editor keeps its profile
    session.editor.profileFolder = FolderPart(*shortForm);
    if (!LoadSettings(session, *shortForm)) return;
    RefreshDir(session);
}

void Open(Session& session) {
    FileDialogOptions options;
    options.title = "Select file to Load";
    options.filter = "SNESKey Files (*.ini,*.ski)|*.ini;*.ski";
    options.initialDir = session.editor.profileFolder;
    options.mustExist = true;
    const auto chosen = session.prompts.OpenFile(options);
    if (!chosen) return;

    session.editor.profileFolder = FolderPart(*chosen);
    session.shared.CurrentProfilePath = ShortPathOf(*chosen);
    if (!LoadSettings(session, *chosen)) return;
    RefreshDir(session);
    session.profile.changed = false;
}

}  // namespace

void OpenCommand(Session& session) {
    try {
        Open(session);
    } catch (const std::exception&) {
        // Open ends silently where it failed; what was done stays done.
    }
}

void SaveAsCommand(Session& session) {
    try {
        SaveAs(session);
    } catch (const CommandError& error) {
        // A file that could not be written must not pass for a saved one.
        session.prompts.Message(std::string("The profile could not be saved.\r\n") + error.what());
    } catch (const std::exception&) {
        // Any other failure ends Save As silently where it happened.
    }
}

void QuickSaveCommand(Session& session) {
    const std::string path = session.shared.CurrentProfilePath;
    try {
        // A refused save stops here: reading the file back would throw away
        // the edits the gate has just asked the user to correct.
        if (!SaveSet(session, ShortPathOf(path))) return;
    } catch (const std::exception& error) {
        session.prompts.Message(std::string("The profile could not be saved.\r\n") + error.what());
        return;
    }
    session.editor.profileFolder = FolderPart(path);
    RefreshDir(session);  // selects the saved profile and so reads it back
}

void ChooseProgramCommand(Session& session) {
    FileDialogOptions options;
    options.title = "Select program to run";
    options.filter = "All Programs(exe,com,bat)|*.exe;*.com;*.bat";
    options.mustExist = true;
    // A DOS SNESKey is handed the program as a DOS path; a file that no DOS
    // drive shows is refused and the dialog asked again. A Linux SNESKey runs
    // a Linux program itself, by its Linux path, and any other program in
    // DOSBox, which reaches it only by its DOS path: the same rule.
    const bool dosMode = session.config().StoredMode() == Mode::Dos;
    const bool nativeSnesKey = SnesKeyIsNative(session);
    while (true) {
        const auto chosen = session.prompts.OpenFile(options);
        if (!chosen) return;
        if (!dosMode || (nativeSnesKey && IsNativeProgram(*chosen))) {
            session.profile.SetProgName(ShortPathOf(*chosen));
            return;
        }
        const DosPathResult dosPath = DosPathOf(*chosen, DosDrivesOf(session));
        if (dosPath.ok()) {
            session.profile.SetProgName(dosPath.path);
            return;
        }
        session.prompts.Message(dosPath.error);
    }
}

}  // namespace zandrel
