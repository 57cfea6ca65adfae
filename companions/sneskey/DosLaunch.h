#pragma once
#include <string>
#include <vector>

#include "ChildProgram.h"

namespace zandrel::companion {

// A profile's program written as a DOS path ("C:\GAMES\GAME.EXE") runs in
// DOSBox through the drives of Zandrel's DOS mode: C: the folder of
// Zandrel's setting DosDriveC (default ~/dos), D: the profile's folder, E:
// SNESKey's folder when outside C:. DOSBox's own joystick emulation is off, so
// that the program does not see the pad as a joystick besides the keys.
class DosLaunch {
  public:
    // Throws CommandError when the program cannot run (no such program or
    // folder, DOSBox missing, a command line DOS cannot take).
    DosLaunch(const std::string& programName, const std::vector<std::string>& extra,
              const std::string& profilePath, const std::string& snesKeyPath);
    ~DosLaunch();  // removes the configuration file
    DosLaunch(const DosLaunch&) = delete;
    DosLaunch& operator=(const DosLaunch&) = delete;

    const Launch& launch() const { return launch_; }

  private:
    Launch launch_;
    std::string configFile_;
};

}  // namespace zandrel::companion
