#pragma once

namespace zandrel {

class Session;

// What the options and switches ask of an opened SNESKey9X.
struct DriveSteps {
    bool activate = false;
    bool about = false;
    bool minimise = false;
    bool hide = false;
};
DriveSteps AskedDriveSteps(const Session& session);

}  // namespace zandrel
