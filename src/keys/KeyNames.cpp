#include "keys/KeyNames.h"

#include "keys/KeyVocabulary.h"
#include "profile/Text.h"

namespace zandrel {

std::string KeyNameOf(int keyCode, int shiftMask) {
    if (keyCode == 0) return "";
    for (const KeyInfo& key : kKeyTable) {
        if (key.windowsCode != keyCode) continue;
        if (shiftMask == kShiftMask && !key.shifted.empty()) return std::string(key.shifted);
        return ToLower(key.name);
    }
    return "";
}

int WindowsCodeOfName(std::string_view upperCaseName) {
    if (upperCaseName.empty()) return 0;
    for (const KeyInfo& key : kKeyTable) {
        if (key.windowsCode == 0) continue;
        if (key.name == upperCaseName || key.shifted == upperCaseName) return key.windowsCode;
    }
    return 0;
}

}  // namespace zandrel
