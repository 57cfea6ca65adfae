/*
 * Prepares a DOS program's run as a Launch of "dosbox". The constructor finds the drives, builds
 * the request, checks that DOSBox is there and writes a small configuration file; the destructor
 * removes that file. The object must therefore live as long as DOSBox may need to read it.
 */
#include "DosLaunch.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "dos/DosBoxCommand.h"
#include "dos/DosBoxRun.h"
#include "dos/DosWorld.h"
#include "linux/QtSettingsStore.h"
#include "profile/CommandError.h"
#include "profile/Settings.h"

namespace zandrel::companion {
namespace {

constexpr const char kJoystickOff[] =
    "# Made by sneskey for one run of DOSBox: the pads are mapped to keys.\n"
    "[joystick]\n"
    "joysticktype=none\n";

std::string Join(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

bool FindInPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    // Without PATH the usual system folders are searched.
    std::string folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= folders.size()) {
        // The last entry has no colon after it: `end` becomes the text's size, and the next start
        // lies past it and ends the loop.
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::string folder = folders.substr(start, end - start);
        if (!folder.empty() && ::access((folder + "/" + name).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// A private file for DOSBox's configuration; its path.
std::string WriteConfigFile() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const char* temporary = std::getenv("TMPDIR");
    // A variable that is set but empty is passed over like a missing one.
    std::string pattern = runtime && *runtime       ? runtime
                          : temporary && *temporary ? temporary
                                                    : "/tmp";
    pattern += "/sneskey-dosbox-XXXXXX.conf";
    // 5 is the length of ".conf", which stays behind the replaced X's. mkstemps writes the name it
    // chose into `pattern`, so that is the path to return.
    const int fd = ::mkstemps(pattern.data(), 5);
    if (fd < 0) throw CommandError("Cannot write DOSBox's configuration \"" + pattern + "\".");
    // The size less one leaves out the string's closing null.
    const bool written = ::write(fd, kJoystickOff, sizeof kJoystickOff - 1) ==
                         static_cast<ssize_t>(sizeof kJoystickOff - 1);
    ::close(fd);
    if (!written) {
        ::unlink(pattern.c_str());
        throw CommandError("Cannot write DOSBox's configuration \"" + pattern + "\".");
    }
    return pattern;
}

}  // namespace

DosLaunch::DosLaunch(const std::string& programName, const std::vector<std::string>& extra,
                     const std::string& profilePath, const std::string& snesKeyPath) {
    QtSettingsStore settings;
    const std::string driveC = DosDriveCFolder(Settings(settings).Text(setting::DosDriveC));
    MakeDosDriveC(driveC);
    const std::string profileFolder = std::filesystem::absolute(profilePath).parent_path().string();
    const std::vector<DosDrive> drives = DosDrivesOf(driveC, profileFolder, snesKeyPath);
    const DosRunRequest request = DosProgramRun(drives, programName, Join(extra));
    if (!FindInPath("dosbox"))
        throw CommandError(
            DosBoxNotInstalled("The profile's program is a DOS program, which runs inside DOSBox"));

    std::vector<std::string> arguments;
    const std::string refused = DosBoxArguments(request, arguments);
    if (!refused.empty()) throw CommandError(refused);
    // Written after the checks that can refuse the program: when a constructor throws, its
    // destructor does not run, and a file made earlier would stay behind.
    configFile_ = WriteConfigFile();
    // The user's own DOSBox settings first, then the joystick's.
    arguments.insert(arguments.begin(), {"-userconf", "-conf", configFile_});
    // DOSBox starts in the first drive's folder, and its video driver is only a default: the
    // user's own variable wins.
    launch_ = {"dosbox",
               arguments,
               drives.front().folder,
               {{kDosBoxVideoDriverVariable, kDosBoxVideoDriver}}};
}

DosLaunch::~DosLaunch() {
    if (!configFile_.empty()) ::unlink(configFile_.c_str());
}

}  // namespace zandrel::companion
