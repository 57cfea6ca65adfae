/*
 * Writes files whole and tests what lies on disk. A write goes to a temporary file beside the
 * target, which gets its permissions, is flushed and only then renamed into place, so the target's
 * name leads to the old content or the new. The tests and the folder listing follow links, so a
 * link to a regular file counts as one. A failed system call throws nothing: a write hands back a
 * text, the others false or an empty list.
 */
#include "profile/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <glob.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "profile/Text.h"

namespace zandrel {
namespace {

// Reads errno, so it must come straight after the failed call, before a later one such as close
// can overwrite it.
std::string ErrnoText(const std::string& what, const std::string& path) {
    return what + " \"" + path + "\": " + std::strerror(errno);
}

// write may take only part of the bytes, so the loop goes on from done: if 6 of 10 are taken, the
// next call offers 4. EINTR means a signal came before anything was written, so the call is
// repeated.
bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::string WriteWholeFile(const std::string& target, const std::string& bytes) {
    // A symbolic link stays a link: the file it points to is the one replaced.
    std::string path = target;
    struct stat link {};
    if (::lstat(target.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        if (char* resolved = ::realpath(target.c_str(), nullptr)) {
            path = resolved;
            std::free(resolved);
        }
    }
    // The folder keeps its slash, so "/a.ini" gives "/" and not an empty name. The temporary file
    // lies there too because rename cannot cross file systems.
    const auto slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    std::string temp =
        (slash == std::string::npos ? std::string("./") : folder) + ".zandrel-XXXXXX";
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return ErrnoText("Cannot write in", folder);
    temp = name.data();

    // Keep the permissions of a file being replaced; new files get the usual ones.
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0) {
        ::fchmod(fd, existing.st_mode & 07777);
    } else {
        // umask tells the old mask only by setting a new one, so it is put back at once. With mask
        // 022 a new file gets 0644 instead of mkstemp's 0600.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }

    std::string error;
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) error = ErrnoText("Cannot write", path);
    if (::close(fd) != 0 && error.empty()) error = ErrnoText("Cannot write", path);
    // rename needs write permission on the folder, not on the file, so without this test a
    // read-only file would be replaced.
    if (error.empty() && ::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0) {
        error = ErrnoText("Cannot replace", path);
    }
    if (error.empty() && ::rename(temp.c_str(), path.c_str()) != 0)
        error = ErrnoText("Cannot replace", path);
    if (!error.empty()) {
        ::unlink(temp.c_str());
        return error;
    }
    // Make the rename itself durable.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return "";
}

bool FileSearchFinds(const std::string& pattern) {
    if (pattern.empty()) return false;
    glob_t found{};
    const int result = ::glob(pattern.c_str(), GLOB_NOSORT, nullptr, &found);
    bool any = false;
    if (result == 0) {
        for (std::size_t i = 0; i < found.gl_pathc && !any; ++i) {
            struct stat info {};
            any = ::stat(found.gl_pathv[i], &info) == 0 && S_ISREG(info.st_mode);
        }
    }
    ::globfree(&found);
    return any;
}

bool FileExists(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool IsNativeProgram(const std::string& path) {
    if (!FileExists(path) || ::access(path.c_str(), X_OK) != 0) return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char head[4] = {};
    const ssize_t n = ::read(fd, head, sizeof head);
    ::close(fd);
    // The literal is split because "\x7fE" would take the E as another hex digit. Checking n first
    // keeps a shorter file from matching.
    return (n >= 4 && std::memcmp(head,
                                  "\x7f"
                                  "ELF",
                                  4) == 0) ||
           (n >= 2 && head[0] == '#' && head[1] == '!');
}

std::vector<std::string> ListProfileFiles(const std::string& folder) {
    // Each name is kept beside its upper-case form, so that sorting a large
    // folder compares without building strings.
    std::vector<std::pair<std::string, std::string>> found;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return {};
    while (const dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        std::string upper = ToUpper(name);
        const std::string_view kind = LastChars(upper, 4);
        // A name of just ".ini" has nothing before the extension and is left out.
        if (name.size() <= 4 || (kind != ".INI" && kind != ".SKI")) continue;
        // The folder's own record of the kind spares a look at each file;
        // links and file systems that do not tell are looked at.
        bool regular = entry->d_type == DT_REG;
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
            struct stat info {};
            const std::string full = folder + "/" + name;
            regular = ::stat(full.c_str(), &info) == 0 && S_ISREG(info.st_mode);
        }
        if (regular) found.emplace_back(std::move(upper), std::move(name));
    }
    ::closedir(dir);
    // Pairs compare by upper-case form, then by the name itself, so "A.INI" and "a.ini" keep a
    // fixed order.
    std::sort(found.begin(), found.end());
    std::vector<std::string> names;
    names.reserve(found.size());
    for (auto& [upper, name] : found) names.push_back(std::move(name));
    return names;
}

}  // namespace zandrel
