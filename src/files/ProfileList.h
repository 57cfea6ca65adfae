#pragma once
#include <string>
#include <vector>

namespace zandrel {

class Session;

// Rebuilds the profile list from the profile folder (plus the current mode's
// default name when it is not listed) and selects the entry of
// CurrentProfilePath, which reads that profile unless SkipProfileLoad is set.
void RefreshDir(Session& session);
// RefreshDir with the folder's listing (ListProfileFiles) already read, for a
// caller that knows nothing was written into the folder since.
void RefreshDirFrom(Session& session, std::vector<std::string> listing);

// The list's selection handler: the entry at index becomes selected,
// CurrentProfilePath names it, and it is read unless SkipProfileLoad is set.
void SelectProfileEntry(Session& session, int index);

// New: selects the mode's default profile (reading it when the selection
// changes), then empties the run fields and sets every button slot to "none".
void NewProfile(Session& session);

// The text of the profile list cmbConfig ("" when nothing is selected).
std::string ProfileListText(const Session& session);

// The captions of the tray menu's profile entries: one per list entry, and
// always at least one (empty when the list is).
std::vector<std::string> TrayProfileEntries(const Session& session);

}  // namespace zandrel
