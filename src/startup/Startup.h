#pragma once

namespace zandrel {

class Session;

// The editor's load: from process start to a ready editor. Fills missing
// settings with their defaults, lays the editor out, builds the profile list,
// obeys the command line (session.arguments), reopens the last profile or
// starts a new one, and shows the editor.
void RunStartup(Session& session);

// The editor's unload: closes SNESKey9X when the options say so and removes
// the notification icon.
void RunExit(Session& session);

}  // namespace zandrel
