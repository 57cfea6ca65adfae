/*
 * Gathers the mapping options from three setup readers, which share one `problems` list; the
 * virtual pads, the database and the start state keep their defaults.
 */
#include "SetupOptions.h"

#include "mapper/PadMappingsFile.h"

namespace zandrel::companion {

MappingOptions MappingOptionsFromSetup(std::string_view companionFile,
                                       std::vector<std::string>& problems,
                                       const std::string& folder) {
    MappingOptions options;
    options.assignment.rules = ReadCircuits(folder, problems).pads;
    options.output = ReadCompanionOptions(folder, companionFile, problems).output;
    // The list lasts until the loop ends, so each text can be moved out.
    for (PadMappingLine& line : ReadPadMappings(folder, problems))
        options.padMappings.push_back(std::move(line.text));
    return options;
}

}  // namespace zandrel::companion
