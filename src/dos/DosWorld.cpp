/*
 * Turns the stored settings into the DOS machine's drive list and tests program paths against it.
 * The overloads that take a Session read its values and hand them to the overloads on plain
 * strings, which hold the rules. A program test maps the DOS path back to Linux through the same
 * drives, then looks at the disk.
 */
#include "dos/DosWorld.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "dos/DosPaths.h"
#include "profile/Files.h"
#include "profile/Settings.h"
#include "profile/Text.h"
#include "session/Session.h"

namespace zandrel {
namespace {

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
    return "/";
}

bool IsRegularFile(const std::string& path) {
    // With the error_code overload a missing or unreadable path gives false instead of an
    // exception.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::string DosDriveCFolder(const Session& session) {
    return DosDriveCFolder(session.config().Text(setting::DosDriveC));
}

std::string DosDriveCFolder(const std::string& stored) {
    if (!stored.empty()) return stored;
    const std::string home = HomeFolder();
    return home + (home.ends_with('/') ? "" : "/") + "dos";
}

bool SnesKeyIsNative(const Session& session) {
    return IsNativeProgram(session.config().Text(setting::DosLocation));
}

std::vector<DosDrive> DosDrivesOf(const Session& session) {
    return DosDrivesOf(DosDriveCFolder(session), session.programFolder,
                       session.config().Text(setting::DosLocation));
}

std::vector<DosDrive> DosDrivesOf(const std::string& driveC, const std::string& programFolder,
                                  const std::string& snesKey) {
    std::vector<DosDrive> drives{{'C', driveC}, {'D', programFolder}};
    if (IsRegularFile(snesKey)) {
        const std::string folder = std::filesystem::path(snesKey).parent_path().string();
        // Only C is asked, so a folder under D still gets E, which shows it as a drive root.
        if (!DosPathOf(folder, {drives[0]}).ok()) drives.push_back({'E', folder});
    }
    return drives;
}

bool IsDosShell(std::string_view dosPath) {
    // After the three characters of "C:\" the whole rest must match: "C:\DOS\COMMAND.COM" is not
    // the shell.
    return IsDosPath(dosPath) && EqualsNoCase(dosPath.substr(3), "COMMAND.COM");
}

bool DosProgramExists(const Session& session, const std::string& dosPath) {
    return DosProgramExists(DosDrivesOf(session), dosPath);
}

bool DosProgramExists(const std::vector<DosDrive>& drives, const std::string& dosPath) {
    // The shell needs no file: Z passes at once, another letter only when its root resolves.
    if (IsDosShell(dosPath))
        return ToUpper(dosPath.substr(0, 1)) == "Z" ||
               LinuxPathOf(dosPath.substr(0, 3), drives).ok();
    const DosPathResult found = LinuxPathOf(dosPath, drives);
    // LinuxPathOf finds folders too, and a folder is no program.
    return found.ok() && IsRegularFile(found.path);
}

}  // namespace zandrel
