#include "startup/HandOver.h"

#include <cctype>
#include <string>

#include "startup/CommandLine.h"

namespace zandrel {
namespace {

// "host:display.screen" without ".screen", in characters a file name keeps.
std::string DisplayPart(const std::string& display) {
    std::string part = display;
    const auto colon = part.rfind(':');
    const auto dot = part.rfind('.');
    if (colon != std::string::npos && dot != std::string::npos && dot > colon) part.erase(dot);
    for (char& c : part) {
        const bool kept = std::isalnum(static_cast<unsigned char>(c)) || c == ':' || c == '.' ||
                          c == '-' || c == '_';
        if (!kept) c = '_';
    }
    return part.empty() ? "none" : part;
}

}  // namespace

bool HandsOverToRunning(const std::vector<std::string>& arguments) {
    return !HasCommandWords(arguments);
}

std::string LocalAddress(const std::string& program, const std::string& runtimeFolder,
                         const std::string& tempFolder, unsigned userId,
                         const std::string& display) {
    const std::string name =
        program + "-" + std::to_string(userId) + "-" + DisplayPart(display) + ".socket";
    // A runtime folder that is not an absolute path is to be ignored.
    const bool runtime = !runtimeFolder.empty() && runtimeFolder.front() == '/';
    const std::string& folder = runtime ? runtimeFolder : tempFolder;
    return folder + "/" + name;
}

std::string HandOverAddress(const std::string& runtimeFolder, const std::string& tempFolder,
                            unsigned userId, const std::string& display) {
    return LocalAddress("zandrel", runtimeFolder, tempFolder, userId, display);
}

}  // namespace zandrel
