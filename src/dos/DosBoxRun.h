#pragma once
#include <chrono>
#include <string>
#include <vector>

#include "platform/DosMachine.h"

namespace zandrel {

class Session;

// The DOS run of a DOS SNESKey: what it is handed, where it runs, and the
// start of the DOS machine.

// The extra commands as a DOS program (`receiver`, for the message) receives
// them. Throws CommandError for characters the DOS shell would act on ("|",
// "<", ">", control characters).
std::string DosExtraCommands(const std::string& xtra, const std::string& receiver = "SNESKey");

// "PROGRAM TAIL" as a line of a batch file: "%" is written "%%". Throws
// CommandError for a command tail longer than DOS allows (126).
std::string DosCommandLine(const std::string& dosProgram, const std::string& tail);

// "E:\SNESKEY.EXE D:\DEFAULT.INI /a ...": SNESKey's and the profile's 8.3 DOS
// paths and, when there are extra commands, "/a" and those. "%" is written
// "%%", as a line of a batch file needs. Throws CommandError for a file that
// no drive shows, and for a command tail longer than DOS allows (126).
std::string DosSnesKeyCommandLine(const std::vector<DosDrive>& drives,
                                  const std::string& snesKeyPath, const std::string& profilePath,
                                  const std::string& xtra);

// Where the profile's program runs: the drive and 8.3 folder of its DOS path,
// which must exist. A missing DOS shell named in a drive's root ("C:\COMMAND.COM")
// is first copied there from the DOS machine's own drive Z:, so that SNESKey
// finds the program the profile names. Throws CommandError.
struct DosPlace {
    char drive = 'C';
    std::string folder = "\\";
    std::vector<std::string> before;  // commands to run first
};
DosPlace DosPlaceOf(const std::vector<DosDrive>& drives, const std::string& programName);

// Creates the folder of drive C: when it is missing. Throws CommandError.
void MakeDosDriveC(const std::string& driveC);

// A run of the DOS machine that starts the program a profile names (a DOS
// path) in its drive and folder, with `arguments` as its command tail. Throws
// CommandError for a program that no drive shows, and as DosPlaceOf does.
DosRunRequest DosProgramRun(const std::vector<DosDrive>& drives, const std::string& programName,
                            const std::string& arguments);

struct DosWait {
    // How long to wait for the DOS machine's window; it may be slow to come
    // up, and a start that shows nothing by then is left to run.
    std::chrono::milliseconds window{10000};
    std::chrono::milliseconds pause{20};
};

// Starts the DOS machine, waits until its window shows (and gives it the
// focus) or it has ended, and throws CommandError when it could not start.
void StartDosMachine(Session& session, const DosRunRequest& request,
                     const DosWait& wait = DosWait{});

}  // namespace zandrel
