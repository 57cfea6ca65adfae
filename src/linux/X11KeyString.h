#pragma once
#include <X11/X.h>

#include <string>
#include <vector>

namespace zandrel {

// One key to press, with the modifier keys held around it.
struct KeyStroke {
    std::vector<KeySym> modifiers;
    KeySym keysym = NoSymbol;
};

// A key string as the run commands write them: "^" Ctrl, "%" Alt, "+" Shift
// before a key; a key is a character or a name in braces ("{left}",
// "{enter}", "{f1}"); "~" is Enter. Unknown names are skipped.
std::vector<KeyStroke> ParseKeyString(const std::string& keys);

}  // namespace zandrel
