#pragma once

namespace zandrel {

class Session;

// The user's mode switch: the flip, the new mode's default profile path, and
// a refresh of the profile list that does not read the file.
void ModeClick(Session& session);

}  // namespace zandrel
