/*
 * Translates paths between Linux and the 8.3 names that DOS programs see on the mounted drives.
 * ShortFormOf works out the DOS name of a single name, and ReadFolderNames applies it to a whole
 * folder to find names that clash. Both directions, DosPathOf and LinuxPathOf, walk a path folder
 * by folder through that table, so they agree on every name. Nothing is cached: each step reads
 * its folder again. Problems come back as text in the result.
 */
#include "dos/DosPaths.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "profile/Text.h"

namespace fs = std::filesystem;

namespace zandrel {
namespace {

// Characters a DOS name may hold here, besides letters and digits. "%" is
// left out although DOS allows it: names pass through the DOS shell, which
// reads "%" as the start of a variable.
bool IsDosNameCharacter(char c) {
    // Lower case is refused, so names have to be in upper case before they get here; bytes outside
    // ASCII are refused too.
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("!#$&'()-@^_`{}~").find(c) != std::string_view::npos;
}

bool IsDosName(std::string_view name) {
    const auto dot = name.find('.');
    // Without a dot, substr takes the whole name. ".BAT" fails for its empty base and "A." for its
    // empty extension.
    const std::string_view base = name.substr(0, dot);
    if (base.empty() || base.size() > 8) return false;
    if (dot != std::string_view::npos) {
        const std::string_view extension = name.substr(dot + 1);
        if (extension.empty() || extension.size() > 3 ||
            extension.find('.') != std::string_view::npos)
            return false;
        if (!std::all_of(extension.begin(), extension.end(), IsDosNameCharacter)) return false;
    }
    return std::all_of(base.begin(), base.end(), IsDosNameCharacter);
}

// How the DOS machine names a Linux name: either the name itself in upper
// case, or an alias made of a prefix, "~" and a number, and an extension.
struct ShortForm {
    bool alias = false;
    std::string name;       // the plain name, or the alias numbered 1
    std::string prefix;     // the alias before "~"
    std::string extension;  // the alias's ".EXT", or ""
};

// "My Program.html" becomes "MYPROGRAM.HTML" without its blank, then gets the prefix "MYPROG" and
// the extension ".HTM", which makes "MYPROG~1.HTM". The result may still be no valid DOS name;
// callers check it with IsDosName.
ShortForm ShortFormOf(std::string_view linuxName) {
    std::string upper = ToUpper(linuxName);
    ShortForm form;
    // Blanks are dropped, and a name that had any gets an alias.
    const auto blanks = std::count(upper.begin(), upper.end(), ' ');
    upper.erase(std::remove(upper.begin(), upper.end(), ' '), upper.end());
    form.alias = blanks > 0;

    std::string_view rest(upper);
    auto dot = rest.find('.');
    // The count includes the dot, so more than 4 means more than three characters after the first
    // dot. "archive.tar.gz" becomes "ARCHIV~1.GZ" and ".bashrc" becomes "BASHRC~1". "a.b.c" stays
    // below the limit, keeps its plain form "A.B.C" and is refused later for its second dot.
    if (dot != std::string_view::npos && rest.size() - dot > 4) {
        // An extension longer than three characters (or further dots): leading
        // dots go, and the name gets an alias.
        while (!rest.empty() && rest.front() == '.') rest.remove_prefix(1);
        form.alias = true;
        dot = rest.find('.');
    }
    const std::size_t length = dot == std::string_view::npos ? rest.size() : dot;
    form.alias = form.alias || length > 8;
    if (!form.alias) {
        form.name = std::string(rest);
        while (!form.name.empty() && form.name.back() == '.') form.name.pop_back();
        return form;
    }
    // Six characters leave room for "~1" within the eight of a DOS base name.
    form.prefix = std::string(rest.substr(0, std::min<std::size_t>(length, 6)));
    if (dot != std::string_view::npos) {
        // The extension starts at the last dot, while the prefix ended at the first. A lone dot at
        // the end gives no extension: "a b." becomes "AB~1".
        const auto last = rest.rfind('.');
        form.extension = std::string(rest.substr(last, 4));
        if (form.extension == ".") form.extension.clear();
    }
    form.name = form.prefix + "~1" + form.extension;
    return form;
}

std::string RenameRequest(const std::string& folder, const std::string& name) {
    return "DOS programs cannot reach \"" + name + "\" in \"" + folder + "\": ";
}

// The DOS names of a whole folder, keyed by Linux name. A name that DOS
// cannot use, or whose DOS name depends on the order the folder is read in,
// maps to an error instead.
struct FolderNames {
    std::map<std::string, DosPathResult> byLinuxName;
};

FolderNames ReadFolderNames(const std::string& folder) {
    std::vector<std::pair<std::string, ShortForm>> forms;
    std::error_code error;
    // A folder that cannot be read yields no names, so callers then report the name they look for
    // as missing.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        forms.emplace_back(it->path().filename().string(),
                           ShortFormOf(it->path().filename().string()));
    // All names are counted before any is judged, since a clash affects both sides. "readme" and
    // "README" share one plain name. "longfilename.txt" and "longfilename.doc" share the prefix
    // "LONGFI" and are both refused, although their extensions differ.
    std::map<std::string, int> names, prefixes;
    for (const auto& [linuxName, form] : forms) {
        ++names[form.name];
        if (form.alias) ++prefixes[form.prefix];
    }
    FolderNames result;
    for (const auto& [linuxName, form] : forms) {
        DosPathResult& entry = result.byLinuxName[linuxName];
        // The DOS name is kept even when an error is added below: LinuxPathOf finds the entry by
        // it and can then give the reason instead of "does not exist".
        entry.path = form.name;
        if (form.name.empty() || !IsDosName(form.name)) {
            entry.error = RenameRequest(folder, linuxName) +
                          "DOS names hold only letters, digits and ! # $ & ' ( ) - @ ^ _ ` { } "
                          "~. Rename it.";
        } else if (names[form.name] > 1 || (form.alias && prefixes[form.prefix] > 1)) {
            entry.error = RenameRequest(folder, linuxName) +
                          "other names in that folder have the same DOS name (" +
                          (form.alias ? form.prefix + "~..." : form.name) +
                          "), and DOS numbers them in an order that cannot be known. Rename "
                          "it to a name of up to 8 characters and an extension of up to 3.";
        }
    }
    return result;
}

std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// Resolves symbolic links, also when the end of the path does not exist, so that a path and a
// drive's folder can be compared as text. A link inside a drive that leads out of it therefore
// counts as lying at its target.
std::string Canonical(const std::string& path) {
    std::error_code error;
    const fs::path canonical = fs::weakly_canonical(path, error);
    return WithoutTrailingSlash(error ? path : canonical.string());
}

const DosDrive* DriveOf(char letter, const std::vector<DosDrive>& drives) {
    const char upper = ToUpper(std::string(1, letter))[0];
    for (const DosDrive& drive : drives)
        if (ToUpper(std::string(1, drive.letter))[0] == upper) return &drive;
    return nullptr;
}

std::string MountedDrives(const std::vector<DosDrive>& drives) {
    std::string text;
    for (const DosDrive& drive : drives)
        text +=
            std::string(text.empty() ? "" : ", ") + drive.letter + ": = \"" + drive.folder + "\"";
    return text;
}

}  // namespace

std::string DosBatchLiteral(std::string_view text) {
    std::string out;
    for (char c : text) {
        out += c;
        if (c == '%') out += '%';
    }
    return out;
}

// A typed name is cut rather than given an alias: "longfilename.text" becomes "LONGFILE.TEX". A
// Linux file with a long name is thus reached only by its "~1" name. "A." gives "A", and a second
// dot gives no name.
std::optional<std::string> DosTypedName(std::string_view name) {
    const std::string upper = ToUpper(name);
    const auto dot = upper.find('.');
    std::string base = upper.substr(0, dot);
    if (base.empty()) return std::nullopt;
    if (base.size() > 8) base.resize(8);
    if (dot == std::string::npos) return base;
    std::string extension = upper.substr(dot + 1);
    if (extension.find('.') != std::string::npos) return std::nullopt;
    if (extension.size() > 3) extension.resize(3);
    return extension.empty() ? base : base + "." + extension;
}

// Judges the name alone; whether another file in the folder claims the same DOS name is seen only
// by DosNameIn.
std::string DosNameOf(std::string_view linuxName) {
    const ShortForm form = ShortFormOf(linuxName);
    return IsDosName(form.name) ? form.name : "";
}

DosPathResult DosNameIn(const std::string& folder, const std::string& linuxName) {
    FolderNames names = ReadFolderNames(folder);
    const auto found = names.byLinuxName.find(linuxName);
    if (found == names.byLinuxName.end())
        return {"", "\"" + linuxName + "\" does not exist in \"" + folder + "\"."};
    return found->second;
}

DosPathResult DosPathOf(const std::string& linuxPath, const std::vector<DosDrive>& drives) {
    const std::string path = Canonical(linuxPath);
    const DosDrive* best = nullptr;
    std::string bestRoot;
    for (const DosDrive& drive : drives) {
        const std::string root = Canonical(drive.folder);
        // The character after the root must be a slash, or /dos2/x would count as inside /dos. The
        // root "/" already ends in one and needs its own case.
        const bool inside =
            path == root || (path.starts_with(root) && (root == "/" || path[root.size()] == '/'));
        // The deepest drive folder wins, which gives the shortest DOS path; of two drives on the
        // same folder the first in the list is kept.
        if (inside && root.size() > bestRoot.size()) {
            best = &drive;
            bestRoot = root;
        }
    }
    if (!best)
        return {"", "\"" + linuxPath +
                        "\" lies on none of the DOS drives, so DOS programs cannot reach it (" +
                        MountedDrives(drives) + ")."};

    std::string dosPath = std::string(1, ToUpper(std::string(1, best->letter))[0]) + ":\\";
    std::string folder = bestRoot;
    std::string_view rest = std::string_view(path).substr(bestRoot.size());
    bool first = true;
    // The DOS path collects the short names while `folder` follows the Linux names, which are
    // needed to read the next folder. With D: on /dos, "/dos/games/Doom Game.exe" becomes
    // "D:\GAMES\DOOMGA~1.EXE". Each part must exist on disk, and a path equal to the drive's
    // folder gives just "D:\".
    while (!rest.empty()) {
        while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
        if (rest.empty()) break;
        const auto slash = rest.find('/');
        const std::string name(rest.substr(0, slash));
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
        DosPathResult dosName = DosNameIn(folder, name);
        if (!dosName.ok()) return {"", dosName.error};
        dosPath += (first ? "" : "\\") + dosName.path;
        first = false;
        folder = WithoutTrailingSlash(folder) + "/" + name;
    }
    return {dosPath, ""};
}

DosPathResult LinuxPathOf(std::string_view dosPath, const std::vector<DosDrive>& drives) {
    const std::string shown(dosPath);
    if (!IsDosPath(dosPath))
        return {"", "\"" + shown + "\" is not a DOS path such as C:\\GAMES\\GAME.EXE."};
    const DosDrive* drive = DriveOf(dosPath[0], drives);
    if (!drive)
        return {"", "The drive of \"" + shown + "\" is not one of the DOS drives (" +
                        MountedDrives(drives) + ")."};
    // A stack of the folders entered so far. ".." drops the last one but never the drive's own
    // folder, so a path cannot climb out of the drive.
    std::vector<std::string> folders{WithoutTrailingSlash(drive->folder)};
    std::string_view rest = dosPath.substr(3);
    while (!rest.empty()) {
        const auto backslash = rest.find('\\');
        const std::string_view component = rest.substr(0, backslash);
        rest =
            backslash == std::string_view::npos ? std::string_view() : rest.substr(backslash + 1);
        if (component.empty() || component == ".") continue;
        if (component == "..") {
            if (folders.size() > 1) folders.pop_back();
            continue;
        }
        const std::string notFound = "\"" + shown + "\" does not exist (the drive " +
                                     std::string(1, dosPath[0]) + ": shows \"" + drive->folder +
                                     "\").";
        const auto typed = DosTypedName(component);
        if (!typed) return {"", notFound};
        const std::string& folder = folders.back();
        const FolderNames names = ReadFolderNames(folder);
        std::string match;
        // Names that share a DOS name all carry an error, so the loop returns at the first of them
        // and `match` can only be a name that is unique in its folder.
        for (const auto& [linuxName, entry] : names.byLinuxName) {
            if (entry.path != *typed) continue;
            if (!entry.ok()) return {"", entry.error};
            match = linuxName;
        }
        if (match.empty()) return {"", notFound};
        folders.push_back((folder == "/" ? "" : folder) + "/" + match);
    }
    return {folders.back(), ""};
}

}  // namespace zandrel
