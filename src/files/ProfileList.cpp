#include "files/ProfileList.h"

#include <utility>

#include "files/ProfileReader.h"
#include "profile/Files.h"
#include "profile/Paths.h"
#include "profile/Settings.h"
#include "profile/Text.h"
#include "session/Session.h"

namespace zandrel {
namespace {

std::string BaseName(const std::string& path) {
    const auto slash = path.rfind(kPathSeparator);
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Selects an entry as the program does: only a change of selection runs the
// selection handler.
void ChangeSelection(Session& session, int index) {
    if (session.editor.profileSelected == index) return;
    SelectProfileEntry(session, index);
}

}  // namespace

void SelectProfileEntry(Session& session, int index) {
    auto& editor = session.editor;
    if (index < 0 || index >= static_cast<int>(editor.profileList.size())) return;
    editor.profileSelected = index;
    const std::string& entry = editor.profileList[index];
    // The two default names lead to the program folder whatever profileFolder is; any other entry
    // is taken from profileFolder.
    if (EqualsNoCase(entry, "Default.ini"))
        session.shared.CurrentProfilePath = session.ProgramFile("Default.ini");
    else if (EqualsNoCase(entry, "Default.ski"))
        session.shared.CurrentProfilePath = session.ProgramFile("Default.ski");
    else
        session.shared.CurrentProfilePath =
            ShortPathOf(editor.profileFolder) + kPathSeparator + entry;
    if (!session.shared.SkipProfileLoad) LoadSettings(session, session.shared.CurrentProfilePath);
}

void RefreshDir(Session& session) {
    RefreshDirFrom(session, ListProfileFiles(session.editor.profileFolder));
}

void RefreshDirFrom(Session& session, std::vector<std::string> listing) {
    auto& editor = session.editor;
    editor.profileList = std::move(listing);
    ++editor.profileListRevision;
    // With no selection left, ChangeSelection below sees a change even when the profile lands on
    // its old index, so a refresh reads it again.
    editor.profileSelected = -1;

    // The mode's default profile is always offered; a mode that is neither offers none.
    const Mode mode = session.config().StoredMode();
    if (mode != Mode::Other) {
        const char* defaultName = DefaultProfileName(mode);
        bool listed = false;
        for (const auto& name : editor.profileList)
            listed = listed || EqualsNoCase(name, defaultName);
        if (!listed) editor.profileList.push_back(defaultName);
    }

    const std::string& current = session.shared.CurrentProfilePath;
    // A current path without a file leaves nothing selected and reads nothing.
    if (!FileExists(current)) return;
    const std::string tail(LastChars(current, BaseName(current).size()));
    for (std::size_t i = 0; i < editor.profileList.size(); ++i) {
        // Only the file name is compared, and here with its case: "a.ini" does not select "A.ini".
        if (editor.profileList[i] == tail) {
            ChangeSelection(session, static_cast<int>(i));
            return;
        }
    }
}

void NewProfile(Session& session) {
    const char* name = DefaultProfileName(session.config().StoredMode());
    session.shared.CurrentProfilePath = session.ProgramFile(name);
    auto& list = session.editor.profileList;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (EqualsNoCase(list[i], name)) {
            ChangeSelection(session, static_cast<int>(i));
            break;
        }
    }
    // The fields are emptied after the selection, since reading the default profile would fill
    // them again. If its entry was already selected, nothing is read and these steps work on the
    // profile as it stands.
    session.profile.SetXtra("");
    session.profile.autoProg = false;
    for (Pad pad : kPads)
        for (std::size_t i = 0; i < PadButtons(pad).size(); ++i)
            session.profile.SetButtonAt(pad, static_cast<int>(i), "none");
    session.profile.SetProgName("none");
}

std::vector<std::string> TrayProfileEntries(const Session& session) {
    std::vector<std::string> entries = session.editor.profileList;
    if (entries.empty()) entries.emplace_back();
    return entries;
}

std::string ProfileListText(const Session& session) {
    const auto& editor = session.editor;
    if (editor.profileSelected < 0 ||
        editor.profileSelected >= static_cast<int>(editor.profileList.size()))
        return "";
    return editor.profileList[editor.profileSelected];
}

}  // namespace zandrel
