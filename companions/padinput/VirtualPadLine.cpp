/*
 * Parses one line of the virtual pad text into a VirtualPadCommand, or gives the reason it cannot.
 * The text after a '#' is dropped, the rest is split into words, and the first word and the number
 * of words choose the form. Words match in any case, and nothing is kept between lines. After a
 * false return the command may be half filled, so only the error counts.
 */
#include "VirtualPadLine.h"

#include <vector>

#include "profile/SlotNames.h"
#include "profile/Text.h"

namespace zandrel::companion {
namespace {

// The words are views into the line and last only as long as its text. '\r' counts as a space, so
// that "pad1 up\r" from a file with CRLF line ends gives "pad1" and "up".
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const auto start = line.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) break;
        auto end = line.find_first_of(" \t\r", start);
        if (end == std::string_view::npos) end = line.size();
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

// "pad1".."pad8" as 0..7, or -1.
int PadOf(std::string_view word) {
    // Exactly one digit may follow: "pad3" gives 2, while "pad" and "pad10" fail on their length.
    if (word.size() != 4 || !EqualsNoCase(word.substr(0, 3), "pad")) return -1;
    const int number = word[3] - '0';
    return number >= 1 && number <= kMaxVirtualPads ? number - 1 : -1;
}

Pad LayoutOf(int virtualPad) {
    return virtualPad == 2 ? Pad::Side : virtualPad == 1 ? Pad::Snes2 : Pad::Snes1;
}

// Reads the vertical part first, then the horizontal: "upleft" sets up, and the remaining "left"
// sets left. "updown" leaves "down", which is refused. "center" sets no flag, which releases the
// whole d-pad.
bool SetDirection(std::string_view word, VirtualPadCommand& c) {
    const std::string w = ToLower(word);
    if (w == "center") return true;
    std::string_view rest = w;
    if (rest.starts_with("up")) {
        c.up = true;
        rest.remove_prefix(2);
    } else if (rest.starts_with("down")) {
        c.downDir = true;
        rest.remove_prefix(4);
    }
    if (rest == "left") {
        c.left = true;
    } else if (rest == "right") {
        c.right = true;
    } else if (!rest.empty() || (!c.up && !c.downDir)) {
        return false;
    }
    return true;
}

}  // namespace

bool ParseVirtualPadLine(std::string_view line, VirtualPadCommand& command, std::string& error) {
    command = {};
    if (const auto hash = line.find('#'); hash != std::string_view::npos)
        line = line.substr(0, hash);
    const auto words = Words(line);
    // An empty line or one with only a remark is no error; the command stays at its default.
    if (words.empty()) return true;

    if (EqualsNoCase(words[0], "plug") || EqualsNoCase(words[0], "unplug")) {
        const bool plug = EqualsNoCase(words[0], "plug");
        command.kind = plug ? VirtualPadCommand::Kind::Plug : VirtualPadCommand::Kind::Unplug;
        command.pad = words.size() >= 2 ? PadOf(words[1]) : -1;
        // -1 stands for a missing pad as well as a wrong one. Only plug may have a third word, so
        // the style below is never read for unplug.
        if (command.pad < 0 || words.size() > (plug ? 3u : 2u)) {
            error = plug ? "expected \"plug padN\" with an optional buttons, hat or axes"
                         : "expected \"unplug padN\"";
            return false;
        }
        if (words.size() == 3) {
            const std::string style = ToLower(words[2]);
            if (style == "hat") {
                command.style = VirtualDpad::Hat;
            } else if (style == "axes") {
                command.style = VirtualDpad::Axes;
            } else if (style != "buttons") {
                error = "a virtual pad sends its d-pad as buttons, hat or axes, not " +
                        std::string(words[2]);
                return false;
            }
        }
        return true;
    }

    command.pad = PadOf(words[0]);
    if (command.pad < 0) {
        error = "a line starts with pad1 to pad" + std::to_string(kMaxVirtualPads) +
                ", plug or unplug, not " + std::string(words[0]);
        return false;
    }
    if (words.size() == 2) {
        // Two words after this point are read as a direction, so "pad1 a" is reported as a bad
        // direction, not as a button without down or up.
        command.kind = VirtualPadCommand::Kind::Dpad;
        if (SetDirection(words[1], command)) return true;
        error = std::string(words[1]) +
                " is no d-pad direction (up, down, left, right, upright, upleft, downright, "
                "downleft, center)";
        return false;
    }
    if (words.size() == 3) {
        command.kind = VirtualPadCommand::Kind::Button;
        const Pad layout = LayoutOf(command.pad);
        // The button is stored as PadButtons spells it, not as the line does, so the later lookup
        // does not depend on the case typed. A name the pad's layout lacks leaves it empty.
        for (auto name : PadButtons(layout))
            if (EqualsNoCase(name, words[1])) command.button = name;
        if (command.button.empty()) {
            error = std::string(words[0]) + " has no button " + std::string(words[1]);
            return false;
        }
        // In this form "up" is a release, not a direction.
        if (EqualsNoCase(words[2], "down") || EqualsNoCase(words[2], "up")) {
            command.down = EqualsNoCase(words[2], "down");
            return true;
        }
        error = "a button goes down or up, not " + std::string(words[2]);
        return false;
    }
    error = "expected \"padN BUTTON down|up\" or \"padN DIRECTION\"";
    return false;
}

}  // namespace zandrel::companion
