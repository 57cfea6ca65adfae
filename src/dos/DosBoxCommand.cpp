/*
 * Turns a run request into the argument list for DOSBox. The mounts, the change to the start drive
 * and folder, the request's commands and the closing EXIT are first gathered as plain lines. They
 * become arguments only once every check has passed, so on an error the caller's vector stays as
 * it was.
 */
#include "dos/DosBoxCommand.h"

#include "dos/DosPaths.h"

namespace zandrel {
namespace {

bool HasControlCharacter(const std::string& text) {
    // Unsigned, so that the bytes of UTF-8 names (0x80 and up) do not turn negative and count as
    // below 0x20.
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f) return true;
    return false;
}

// MOUNT takes the Linux folder in double quotes, which cannot hold a quote.
std::string MountCommand(const DosDrive& drive, std::string& error) {
    if (drive.folder.find('"') != std::string::npos || HasControlCharacter(drive.folder)) {
        error = "The folder \"" + drive.folder +
                "\" cannot be a DOS drive: its name holds a "
                "double quote or a control character. Choose or rename another folder.";
        return "";
    }
    return std::string("MOUNT ") + drive.letter + " \"" + DosBatchLiteral(drive.folder) + "\"";
}

}  // namespace

std::string DosBoxNotInstalled(std::string_view why) {
    return "DOSBox is not installed. " + std::string(why) +
           ": install the package \"dosbox\" (on Debian or Ubuntu: sudo apt install dosbox), "
           "then run again.";
}

std::string DosBoxArguments(const DosRunRequest& request, std::vector<std::string>& arguments) {
    std::vector<std::string> lines{"@ECHO OFF"};
    for (const DosDrive& drive : request.drives) {
        std::string error;
        lines.push_back(MountCommand(drive, error));
        if (!error.empty()) return error;
    }
    // The drive comes first, because CD changes a drive's folder without switching to that drive:
    // "E:", then "CD \GAMES".
    lines.push_back(std::string(1, request.currentDrive) + ":");
    if (request.currentFolder != "\\") lines.push_back("CD " + request.currentFolder);
    for (const std::string& command : request.commands) {
        if (HasControlCharacter(command))
            return "A DOS command line cannot hold control characters: \"" + command + "\".";
        lines.push_back(command);
    }
    lines.push_back("EXIT");

    arguments = {"-noautoexec"};
    for (const std::string& line : lines) {
        arguments.push_back("-c");
        arguments.push_back(line);
    }
    return "";
}

}  // namespace zandrel
