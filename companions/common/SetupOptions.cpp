/*
 * Turns the setup files' choices into the options the mapping starts with. Both reads get the same
 * problem list, so complaints about either file reach the caller together.
 */
#include "SetupOptions.h"

namespace zandrel::companion {

KeyOutputKind KeyOutputKindOf(KeyOutputChoice choice) {
    switch (choice) {
        case KeyOutputChoice::Uinput:
            return KeyOutputKind::Uinput;
        case KeyOutputChoice::XTest:
            return KeyOutputKind::XTest;
        // Leaves the switch, so the return below also answers for a value outside the named
        // choices.
        case KeyOutputChoice::Automatic:
            break;
    }
    return KeyOutputKind::Automatic;
}

MappingOptions MappingOptionsFromSetup(std::string_view companionFile,
                                       std::vector<std::string>& problems,
                                       const std::string& folder) {
    MappingOptions options;
    options.assignment.rules = ReadCircuits(folder, problems).pads;
    options.output = KeyOutputKindOf(ReadCompanionOptions(folder, companionFile, problems).output);
    return options;
}

}  // namespace zandrel::companion
