/*
 * Writes a desktop entry that starts the current profile. CreateLauncherCommand makes the path
 * absolute, asks WhyNoLauncher for an obstacle, derives both the file name and the text from that
 * one path, writes the file and tells the user the outcome. LauncherEntryText and LauncherFileName
 * do not check the path themselves, so the checks have to come first.
 */
#include "editorlogic/Launcher.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "editorlogic/DesktopEntry.h"
#include "profile/Files.h"
#include "profile/Paths.h"
#include "session/Session.h"

namespace zandrel {
namespace {

namespace fs = std::filesystem;

// Drops the folder and the last extension alone: /p/doom.v2.ini gives doom.v2.
std::string NameOf(const std::string& profile) {
    return fs::path(profile).stem().string();
}

// FNV-1a: a stable number of the path, not a secret.
std::uint32_t PathNumber(const std::string& path) {
    std::uint32_t hash = 2166136261u;
    for (char c : path) {
        // Without the cast, a byte above 0x7f would be sign-extended where char is signed and give
        // another number. The multiplication wraps at 32 bits, which is well defined for unsigned
        // values.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

// Why a profile cannot have a launcher; "" when it can.
std::string WhyNoLauncher(const std::string& path) {
    if (!FileExists(path))
        return "The profile " + (path.empty() ? "" : path + " ") +
               "is not saved: save it before making its launcher.";
    // Zandrel's command line splits at blanks and tabs, so a launcher could
    // not name such a profile as one word.
    if (path.find_first_of(" \t") != std::string::npos)
        return "A launcher cannot start the profile " + path +
               ": Zandrel's command line takes a blank as the end of a name. Save the profile "
               "where its path holds no blank, then make its launcher.";
    // The path goes into Comment and Exec and its stem into Name, so this one test covers all
    // three.
    if (!FitsDesktopEntry(path))
        return "A launcher cannot start the profile " + path +
               ": its path holds characters that a desktop entry cannot hold.";
    return "";
}

}  // namespace

// Name and Comment need the value escaping alone, Exec that of the command line as well:
// /p/50%.ini gives the name 50% but the word /p/50%%.ini.
std::string LauncherEntryText(const std::string& profile, const std::string& zandrel) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=" +
           DesktopEntryValue(NameOf(profile)) +
           "\n"
           "Comment=" +
           DesktopEntryValue("Starts the program of " + profile + " with its pad mapping") +
           "\n"
           "Exec=" +
           DesktopExecLine({zandrel, "/R", "/C", profile}) +
           "\n"
           "Icon=zandrel\n"
           "Terminal=false\n"
           "Categories=Game;\n";
}

std::string LauncherFileName(const std::string& profile) {
    std::string name;
    // A run of other characters shrinks to one dash, and none is put in front: Doom_(v1.9).ini
    // gives Doom-v1-9 once the last dash is trimmed.
    for (char c : NameOf(profile)) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (plain)
            name.push_back(c);
        else if (!name.empty() && name.back() != '-')
            name.push_back('-');
        // The cut can make two long names alike; the number from the whole path still tells them
        // apart.
        if (name.size() >= 40) break;
    }
    while (!name.empty() && name.back() == '-') name.pop_back();
    // Eight hexadecimal digits and the closing null.
    char number[9];
    std::snprintf(number, sizeof number, "%08x", PathNumber(profile));
    return "zandrel-" + (name.empty() ? std::string("profile") : name) + "-" + number + ".desktop";
}

void CreateLauncherCommand(Session& session) {
    const std::string& current = session.shared.CurrentProfilePath;
    std::error_code error;
    // The desktop may start the launcher from another folder, hence the absolute path. Normalising
    // gives /p/a/../x.ini and /p/x.ini the same number and so one launcher. An empty path stays
    // empty, and one that cannot be resolved becomes empty.
    const std::string profile =
        current.empty() ? "" : fs::absolute(current, error).lexically_normal().string();
    if (const std::string why = WhyNoLauncher(profile); !why.empty()) {
        session.prompts.Message(why);
        return;
    }
    const fs::path folder = fs::path(UserDataHome()) / "applications";
    // The error is not tested here: without the folder the write below fails, and its text reaches
    // the user.
    fs::create_directories(folder, error);
    const std::string file = (folder / LauncherFileName(profile)).string();
    const std::string failure =
        WriteWholeFile(file, LauncherEntryText(profile, session.companionFolder + "/zandrel"));
    if (!failure.empty()) {
        session.prompts.Message("The launcher could not be written: " + failure);
        return;
    }
    // It starts the profile from its file.
    const std::string unsaved = session.profile.changed
                                    ? " It runs the profile as saved, without your latest changes."
                                    : "";
    session.prompts.Message("The launcher \"" + NameOf(profile) + "\" is in " + file +
                            ". The desktop's application grid shows it." + unsaved);
}

}  // namespace zandrel
