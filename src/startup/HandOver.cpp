/*
 * Decides from the arguments alone whether a start may hand over, and builds the address for it.
 */
#include "startup/HandOver.h"

#include <string>

#include "platform/LocalMessage.h"
#include "startup/CommandLine.h"

namespace zandrel {

bool HandsOverToRunning(const std::vector<std::string>& arguments) {
    // Blank arguments hold no word, so they count as none here.
    return !HasCommandWords(arguments);
}

std::string HandOverAddress(const std::string& runtimeFolder, const std::string& tempFolder,
                            unsigned userId, const std::string& display) {
    return LocalAddress("zandrel", runtimeFolder, tempFolder, userId, display);
}

}  // namespace zandrel
