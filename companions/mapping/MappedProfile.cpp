/*
 * Loads a profile file and checks it for the engine; an empty `problem` is the sign that the
 * result can be mapped.
 */
#include "MappedProfile.h"

#include "files/ProfileReader.h"
#include "mapper/Engine.h"

namespace zandrel::companion {

MappedProfile ReadMappedProfile(const std::string& path) {
    MappedProfile mapped;
    const ProfileFileRead read = ReadProfileFile(path, mapped.profile);
    if (!read.ok) {
        mapped.problem = read.reason;
        return mapped;
    }
    // A failed read has returned above, with `present` still all false.
    mapped.present = read.padPresent;
    const std::string fault = CheckProfile(mapped.profile, mapped.present);
    if (!fault.empty()) mapped.problem = "The profile " + path + " cannot be mapped: " + fault;
    return mapped;
}

}  // namespace zandrel::companion
