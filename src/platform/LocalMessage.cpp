#include "platform/LocalMessage.h"

#include <cctype>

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

bool IsWord(std::string_view word) {
    if (word.empty()) return false;
    for (char c : word)
        if (c < 'a' || c > 'z') return false;
    return true;
}

// NUL and CR have no place anywhere in a line.
bool HasControlBytes(std::string_view text) {
    return text.find('\0') != std::string_view::npos || text.find('\r') != std::string_view::npos;
}

}  // namespace

std::string LocalAddress(const std::string& program, const std::string& runtimeFolder,
                         const std::string& tempFolder, unsigned userId,
                         const std::string& display) {
    const std::string name =
        program + "-" + std::to_string(userId) + "-" + DisplayPart(display) + ".socket";
    // A runtime folder that is not an absolute path is to be ignored.
    const bool runtime = !runtimeFolder.empty() && runtimeFolder.front() == '/';
    const std::string folder = runtime ? runtimeFolder : PrivateLocalFolder(tempFolder, userId);
    return folder + "/" + name;
}

std::string PrivateLocalFolder(const std::string& tempFolder, unsigned userId) {
    return tempFolder + "/zandrel-" + std::to_string(userId);
}

std::string LineOf(const LocalMessage& message) {
    std::string line = message.word;
    if (!message.argument.empty()) line += ' ' + message.argument;
    return line + '\n';
}

ReceivedLine ReadLocalLine(std::string_view received) {
    const auto end = received.find('\n');
    const std::string_view line = received.substr(0, end);
    if (HasControlBytes(line) || line.size() + 1 > kMaxLocalLine) return {LineState::Malformed, {}};
    if (end == std::string_view::npos) {
        // The word may still be arriving; what has come of it must fit one.
        const std::string_view start = line.substr(0, line.find(' '));
        const bool mayBecomeWord = start.empty() || IsWord(start);
        return {mayBecomeWord ? LineState::Partial : LineState::Malformed, {}};
    }
    if (end + 1 != received.size()) return {LineState::Malformed, {}};
    const auto blank = line.find(' ');
    LocalMessage message;
    message.word = std::string(line.substr(0, blank));
    if (blank != std::string_view::npos) {
        message.argument = std::string(line.substr(blank + 1));
        // "word " with nothing after the blank is not a message.
        if (message.argument.empty()) return {LineState::Malformed, {}};
    }
    if (!IsWord(message.word)) return {LineState::Malformed, {}};
    return {LineState::Whole, std::move(message)};
}

}  // namespace zandrel
