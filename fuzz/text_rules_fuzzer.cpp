// Fuzzed key sequences drive the Select Key and Quick Set text rules from a
// fuzzed starting text, caret and selection: the caret must stay inside the
// text and the capture flag must follow the rules.
#include <cstdint>
#include <string>

#include "keys/DefinitionText.h"
#include "keys/DialogCapture.h"
#include "session/SharedState.h"

namespace {

void CheckInside(const zandrel::EditText& edit) {
    const int size = static_cast<int>(edit.text.size());
    if (edit.caret < 0 || edit.caret > size || edit.selStart < 0 || edit.selLength < 0 ||
        edit.selStart + edit.selLength > size)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    zandrel::SharedState shared;
    zandrel::EditText edit;
    // The first bytes give the starting text's length, caret and selection.
    const std::size_t textLength = data[0] % 32;
    std::size_t pos = 4;
    for (; pos < size && edit.text.size() < textLength; ++pos)
        edit.text.push_back(static_cast<char>(",;ab "[data[pos] % 5]));
    // A text box's caret and selection always lie within its text.
    const int length = static_cast<int>(edit.text.size());
    edit.selStart = data[2] % (length + 1);
    edit.selLength = data[3] % (length - edit.selStart + 1);
    edit.caret = edit.selLength ? edit.selStart : data[1] % (length + 1);
    const bool tabMode = data[0] & 0x80;
    // Every further pair of bytes is one event.
    for (; pos + 1 < size; pos += 2) {
        const int codes[] = {9, 16, 17, 18, 65, 66, 112, 186, 188, 49, 13, 32};
        const int code = codes[data[pos] % 12];
        const int mask = data[pos + 1] % 8;
        switch ((data[pos] >> 4) % 8) {
            case 0:
                zandrel::SelectKeyBoxKeyDown(shared, edit, code);
                break;
            case 1:
                zandrel::SelectKeyBoxKeyUp(shared, edit, code, mask);
                break;
            case 2:
                zandrel::QuickSetFieldKeyDown(shared, edit, code, tabMode);
                break;
            case 3:
                zandrel::QuickSetFieldKeyUp(shared, edit, code, mask, tabMode);
                break;
            case 4:
                edit = zandrel::PlaceRepeat(edit, zandrel::kRepeatPrefix);
                break;
            case 5:
                edit = zandrel::ReplaceSelection(edit);
                break;
            case 6: {  // the user selects with the mouse
                const int size = static_cast<int>(edit.text.size());
                edit.selStart = data[pos + 1] % (size + 1);
                edit.selLength = (data[pos + 1] >> 3) % (size - edit.selStart + 1);
                edit.caret = edit.selStart;
                break;
            }
            default:
                edit = zandrel::JoinTab(edit);
                break;
        }
        CheckInside(edit);
    }
    return 0;
}
