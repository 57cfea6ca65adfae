/*
 * Merges two setup files from one folder into a single MappingOptions: the pad rules from one and
 * the way keys are sent from the other. Both readers add to the same problems list.
 */
#include "SetupOptions.h"

#include "runner/CompanionSetup.h"

namespace zandrel::companion {

MappingOptions SetupMappingOptions(std::vector<std::string>& problems) {
    const std::string folder = CompanionSetupFolder();
    // Fields not assigned below keep their defaults.
    MappingOptions options;
    options.assignment.rules = ReadCircuits(folder, problems).pads;
    switch (ReadCompanionOptions(folder, kSnesKey9xSetupFileName, problems).output) {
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
