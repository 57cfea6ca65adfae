/*
 * Reads a profile and the companion's setup and turns both into what PadMapping takes. Failures in
 * the profile are returned as a sentence, while setup problems are only collected beside usable
 * options.
 */
#include "ProfileAndSetup.h"

#include "files/ProfileReader.h"
#include "runner/CompanionSetup.h"

namespace zandrel::companion {

std::string ReadProfile(const std::string& path, Profile& profile, std::array<bool, 3>& mapped) {
    const ProfileFileRead read = ReadProfileFile(path, profile);
    // On this return the caller's array of mapped pads is left as it was.
    if (!read.ok) return read.reason;
    mapped = read.padPresent;
    // A value-initialized array is all false, which means that no pad has a section.
    if (mapped == std::array<bool, 3>{})
        return "The file \"" + path +
               "\" holds no pad section ([SNES], [SNES2] or [SIDEWINDER]): it is no profile.";
    return "";
}

MappingOptions ReadSetup(std::vector<std::string>& problems) {
    const std::string folder = CompanionSetupFolder();
    MappingOptions options;
    options.assignment.rules = ReadCircuits(folder, problems).pads;
    // Translates the setup file's choice into the mapping's own enum, one case for each value.
    switch (ReadCompanionOptions(folder, kSnesKeySetupFileName, problems).output) {
        case KeyOutputChoice::Automatic:
            options.output = KeyOutputKind::Automatic;
            break;
        case KeyOutputChoice::Uinput:
            options.output = KeyOutputKind::Uinput;
            break;
        case KeyOutputChoice::XTest:
            options.output = KeyOutputKind::XTest;
            break;
    }
    return options;
}

}  // namespace zandrel::companion
