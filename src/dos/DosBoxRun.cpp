/*
 * Checks what a profile names and turns it into DOS command lines, then starts the DOS machine
 * with them. DosProgramRun takes the drive, folder and preparing commands from DosPlaceOf and the
 * checked line from DosCommandLine; StartDosMachine hands such a request over and polls until
 * there is an outcome. Failures here are raised as CommandError, including those the path
 * functions return as text.
 */
#include "dos/DosBoxRun.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <thread>

#include "dos/DosPaths.h"
#include "dos/DosWorld.h"
#include "profile/CommandError.h"
#include "profile/Paths.h"
#include "profile/Text.h"
#include "session/Session.h"

namespace zandrel {
namespace {

// DOS hands a program at most 126 characters after its name.
constexpr std::size_t kMaxCommandTail = 126;

std::string DosPathOrThrow(const std::string& linuxPath, const std::vector<DosDrive>& drives) {
    const DosPathResult dos = DosPathOf(linuxPath, drives);
    if (!dos.ok()) throw CommandError(dos.error);
    return dos.path;
}

// Found by title, read anew on each call, so a window that gets its title late is still found by a
// later call.
std::set<WindowId> MachineWindows(Session& session) {
    std::set<WindowId> found;
    const std::string title = session.dos.WindowTitle();
    for (WindowId window : session.windows.TopLevelWindows())
        if (session.windows.Title(window).find(title) != std::string::npos) found.insert(window);
    return found;
}

}  // namespace

std::string DosExtraCommands(const std::string& xtra, const std::string& receiver) {
    for (unsigned char c : xtra) {
        if (c < 0x20 || c == 0x7f || c == '|' || c == '<' || c == '>')
            throw CommandError("The extra commands \"" + xtra +
                               "\" hold a character that DOS would not pass on to " + receiver +
                               " (|, <, > or a control character).");
    }
    return xtra;
}

std::string DosCommandLine(const std::string& dosProgram, const std::string& tail) {
    // The blank before the tail counts towards the limit: a tail of 125 characters just fits, one
    // of 126 is refused. The length is taken before "%" is doubled, so the doubling uses up none
    // of it.
    const std::string spacedTail = tail.empty() ? "" : " " + tail;
    if (spacedTail.size() > kMaxCommandTail)
        throw CommandError("The command line \"" + dosProgram + spacedTail +
                           "\" is longer than DOS allows (" + std::to_string(kMaxCommandTail) +
                           " characters after the program); shorten the extra commands.");
    return DosBatchLiteral(dosProgram + spacedTail);
}

std::string DosSnesKeyCommandLine(const std::vector<DosDrive>& drives,
                                  const std::string& snesKeyPath, const std::string& profilePath,
                                  const std::string& xtra) {
    std::string tail = DosPathOrThrow(profilePath, drives);
    if (!xtra.empty()) tail += " /a " + DosExtraCommands(xtra);
    return DosCommandLine(DosPathOrThrow(snesKeyPath, drives), tail);
}

DosPlace DosPlaceOf(const std::vector<DosDrive>& drives, const std::string& programName) {
    if (!IsDosPath(programName))
        throw CommandError("The program \"" + programName +
                           "\" is not a DOS path such as C:\\GAMES\\GAME.EXE. SNESKey is a DOS "
                           "program and reaches programs only through its DOS drives.");
    DosPlace place;
    place.drive = ToUpper(programName.substr(0, 1))[0];
    if (place.drive == 'Z') {
        if (!IsDosShell(programName))
            throw CommandError(
                "Drive Z: is DOSBox's own; it holds only its shell, Z:\\COMMAND.COM.");
        return place;
    }
    // The folder goes from DOS to Linux and back, which yields its 8.3 name on the drive that
    // shows it most directly. The drive may change on the way: with C: on /dos and D: on
    // /dos/games, C:\GAMES becomes drive D and folder "\".
    const DosPathResult folder = LinuxPathOf(FolderOf(programName), drives);
    if (!folder.ok()) throw CommandError(folder.error);
    std::error_code error;
    if (!std::filesystem::is_directory(folder.path, error))
        throw CommandError("The folder \"" + FolderOf(programName) + "\" does not exist.");
    const std::string dosFolder = DosPathOrThrow(folder.path, drives);
    place.drive = dosFolder[0];
    place.folder = dosFolder.substr(2);
    // The first three characters of the folder are the drive's root, so for C: the line is "COPY
    // Z:\COMMAND.COM C:\COMMAND.COM > NUL". It must run before the program does.
    if (IsDosShell(programName) && !LinuxPathOf(programName, drives).ok())
        place.before.push_back("COPY Z:\\COMMAND.COM " + dosFolder.substr(0, 3) +
                               "COMMAND.COM > NUL");
    return place;
}

void MakeDosDriveC(const std::string& driveC) {
    std::error_code error;
    std::filesystem::create_directories(driveC, error);
    // The error code is tested, not the return value, which is also false when the folder was
    // already there.
    if (error)
        throw CommandError("The folder of DOS drive C: \"" + driveC +
                           "\" cannot be made: " + error.message() + ".");
}

DosRunRequest DosProgramRun(const std::vector<DosDrive>& drives, const std::string& programName,
                            const std::string& arguments) {
    // Comes before the program is looked up, so that a wrong drive or folder is reported with its
    // own message.
    const DosPlace place = DosPlaceOf(drives, programName);
    const DosPathResult found = LinuxPathOf(programName, drives);
    std::error_code error;
    std::string program;
    if (found.ok() && std::filesystem::is_regular_file(found.path, error))
        program = DosPathOrThrow(found.path, drives);
    else if (IsDosShell(programName))
        program = ToUpper(programName);  // the machine's own, or copied there first
    else
        throw CommandError("The program \"" + programName + "\" does not exist.");
    DosRunRequest request{drives, place.drive, place.folder, place.before};
    request.commands.push_back(DosCommandLine(program, DosExtraCommands(arguments, "the program")));
    return request;
}

void StartDosMachine(Session& session, const DosRunRequest& request, const DosWait& wait) {
    // Must be taken before the start: only a window missing from this set counts as the new
    // machine's, so one left from an earlier run is not activated by mistake.
    const std::set<WindowId> before = MachineWindows(session);
    const StartResult started = session.dos.Run(request);
    if (started.taskId == 0) throw CommandError(started.error);
    const auto deadline = std::chrono::steady_clock::now() + wait.window;
    while (true) {
        std::string why;
        const DosState state = session.dos.State(started.taskId, why);
        if (state == DosState::Failed) throw CommandError(why);
        // A run that has already ended is no failure; a short command may finish before its window
        // was ever seen.
        if (state == DosState::Ended) return;
        for (WindowId window : MachineWindows(session)) {
            if (before.count(window)) continue;
            session.windows.Activate(window);
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) return;
        // Events are handled between two looks, so the program's own windows do not freeze during
        // a wait that can last the full ten seconds by default.
        session.ui().ProcessEvents();
        std::this_thread::sleep_for(wait.pause);
    }
}

}  // namespace zandrel
