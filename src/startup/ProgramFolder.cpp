#include "startup/ProgramFolder.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace zandrel {
namespace fs = std::filesystem;
namespace {

// Links `link` to `target` unless the user keeps a file of that name there.
void LinkUnlessPresent(const fs::path& target, const fs::path& link) {
    std::error_code error;
    if (fs::is_symlink(link, error)) {
        if (fs::read_symlink(link, error) == target) return;
        fs::remove(link, error);  // an outdated link of ours
    } else if (fs::exists(link, error)) {
        return;
    }
    fs::create_symlink(target, link, error);
}

void MirrorInstalledFiles(const fs::path& installed, const fs::path& user) {
    std::error_code error;
    fs::create_directories(user / "Skins", error);
    for (const char* name : {"About.gif", "KeyCodes.txt"})
        if (fs::exists(installed / name, error)) LinkUnlessPresent(installed / name, user / name);
    for (const auto& entry : fs::directory_iterator(installed / "Skins", error))
        if (entry.is_regular_file(error))
            LinkUnlessPresent(entry.path(), user / "Skins" / entry.path().filename());
    // Links to skins that are no longer installed go away.
    for (const auto& entry : fs::directory_iterator(user / "Skins", error))
        if (entry.is_symlink(error) && !fs::exists(entry.path(), error))
            fs::remove(entry.path(), error);
}

}  // namespace

std::string ChooseProgramFolder(const std::string& executableFolder, const std::string& dataHome) {
    if (::access(executableFolder.c_str(), W_OK) == 0) return executableFolder;
    const fs::path user = fs::path(dataHome) / "Zandrel";
    std::error_code error;
    fs::create_directories(user, error);
    if (error) return executableFolder;  // nowhere better: writes will fail and be reported
    MirrorInstalledFiles(executableFolder, user);
    return user.string();
}

}  // namespace zandrel
