#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Processes.h"

namespace zandrel {

// A drive of the DOS machine: a letter and the Linux folder it shows.
struct DosDrive {
    char letter = 'C';
    std::string folder;
};

// One run of the DOS machine: its drives, the current drive and folder, and
// the DOS command lines it runs in order before it ends by itself. Every
// command line is already safe to hand to the DOS shell as one line.
struct DosRunRequest {
    std::vector<DosDrive> drives;
    char currentDrive = 'C';
    std::string currentFolder = "\\";  // "\GAMES" or "\"
    std::vector<std::string> commands;
};

// The state of a started DOS machine.
enum class DosState { Running, Ended, Failed };

// The DOS machine that runs DOS programs (SNESKey, game.bat, the profile's
// program) on a system that cannot run them itself.
class DosMachine {
  public:
    virtual ~DosMachine() = default;
    // Starts the machine without waiting for it; the task number is 0 when
    // the start failed, and the error then says why and what to install.
    virtual StartResult Run(const DosRunRequest& request) = 0;
    // Whether a started machine still runs, ended, or failed to come up
    // (then `why` holds what it said).
    virtual DosState State(std::int64_t task, std::string& why) = 0;
    // The part of a window title that the machine's windows carry.
    virtual std::string WindowTitle() const = 0;
};

}  // namespace zandrel
