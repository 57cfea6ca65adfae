/*
 * Reads a key string from left to right in one pass. Modifier signs pile up until a key follows;
 * that key takes them all, and the next one starts with none. Names in braces go through a lookup
 * that ignores case, and a name it does not know adds no stroke.
 */
#include "linux/X11KeyString.h"

#include <X11/keysym.h>

#include <cctype>
#include <map>

namespace zandrel {
namespace {

KeySym NamedKey(std::string name) {
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static const std::map<std::string, KeySym> kNames = {
        {"left", XK_Left},
        {"right", XK_Right},
        {"up", XK_Up},
        {"down", XK_Down},
        {"enter", XK_Return},
        {"tab", XK_Tab},
        {"esc", XK_Escape},
        {"escape", XK_Escape},
        {"home", XK_Home},
        {"end", XK_End},
        {"pgup", XK_Prior},
        {"pgdn", XK_Next},
        {"backspace", XK_BackSpace},
        {"bs", XK_BackSpace},
        {"bksp", XK_BackSpace},
        {"delete", XK_Delete},
        {"del", XK_Delete},
        {"insert", XK_Insert},
        {"ins", XK_Insert},
    };
    if (const auto found = kNames.find(name); found != kNames.end()) return found->second;
    // For "{F5}" the lowered name is "f5": atoi gives 5, and XK_F1 + 5 - 1 is XK_F5. "{f}" is too
    // short for this and ends up as the letter.
    if (name.size() >= 2 && name[0] == 'f') {
        const int number = std::atoi(name.c_str() + 1);
        if (number >= 1 && number <= 12) return XK_F1 + number - 1;
    }
    // A single character in braces stands for itself ("{+}", "{%}").
    if (name.size() == 1) return static_cast<unsigned char>(name[0]);
    return NoSymbol;
}

}  // namespace

std::vector<KeyStroke> ParseKeyString(const std::string& keys) {
    std::vector<KeyStroke> strokes;
    std::vector<KeySym> modifiers;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const char c = keys[i];
        KeySym keysym = NoSymbol;
        if (c == '^') {
            modifiers.push_back(XK_Control_L);
            continue;
        } else if (c == '%') {
            modifiers.push_back(XK_Alt_L);
            continue;
        } else if (c == '+') {
            modifiers.push_back(XK_Shift_L);
            continue;
        } else if (c == '~') {
            keysym = XK_Return;
        } else if (c == '{') {
            // "{}}" names the closing brace itself.
            const std::size_t close = keys.find('}', i + 2);
            // An unclosed brace ends the parse, but the strokes read so far are still returned.
            if (close == std::string::npos) break;
            keysym = NamedKey(keys.substr(i + 1, close - i - 1));
            i = close;
        } else if (static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7f) {
            // The keysyms of printable ASCII equal the character codes.
            keysym = static_cast<unsigned char>(c);
        }
        if (keysym != NoSymbol) strokes.push_back({modifiers, keysym});
        // Cleared even when the key was skipped: in "^{nosuch}a" the Ctrl must not carry over to
        // the a.
        modifiers.clear();
    }
    return strokes;
}

}  // namespace zandrel
