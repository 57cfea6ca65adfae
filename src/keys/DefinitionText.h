#pragma once
#include <string>
#include <string_view>

namespace zandrel {

// The text of a definition box as the capture and repeat rules see it.
// Positions are 0-based character offsets. While a selection exists
// (selLength > 0) the rules take its start as the caret, as a text box's
// selection start is its caret. Positions outside the text are clamped.
// Every rule returns a text without a selection, whose caret is within it
// (selStart equals caret, selLength is 0).
struct EditText {
    std::string text;
    int caret = 0;
    int selStart = 0;
    int selLength = 0;

    bool operator==(const EditText&) const = default;
};

// Joins a captured name into a definition: the text becomes the name when
// empty; else, when a "," stands at or after the caret, "name," goes in just
// after the first such comma; else ",name" is appended. The caret ends after
// the inserted text, so names captured in a row keep their order.
EditText JoinName(EditText edit, std::string_view name);

// The Quick Set fields' joining: as JoinName, except that with the caret at
// the start of a text that has a comma, "name," goes in at the start.
EditText QuickSetJoinName(EditText edit, std::string_view name);

// Where a Tab key-down puts "tab" (Select Key capture box, Quick Set fields
// without TAB mode): as JoinName, but the comma after which "tab," goes in is
// searched from the character before the caret, so with the caret just after
// a comma that another follows, "tab" goes in front of the key at the caret.
EditText JoinTab(EditText edit);

// Select Key: before a capture inserts anything, a selection is widened to
// whole keys and removed. A comma before the selection start moves the start
// to just after the nearest one, with nothing selected; a comma at or after
// the start extends the selection up to and including the first one. A
// selection from 0 over the whole text empties it; otherwise the selected
// characters go and the caret stands one character before where they began
// (0 when they began at 0). Without a selection nothing changes.
EditText ReplaceSelection(EditText edit);

// "Repeat " and, for a manual repeat, "Repeat(" count ") ".
inline constexpr std::string_view kRepeatPrefix = "Repeat ";
// The count is the number the answer starts with (0 when none), written as
// the shortest plain decimal.
std::string ManualRepeatPrefix(std::string_view answer);

// The first steps of Add Repeat: in a non-empty text, a new empty key is
// opened after the key the caret is in (a "," inserted after the first comma
// found from the character before the caret, the caret left between the two
// commas) or at the end (a "," appended); any selection is dropped, not
// removed. Then the prefix goes in at the caret, ready for the repeated key.
EditText PlaceRepeat(EditText edit, std::string_view prefix);

// Inserts text at the caret (a selection is dropped, not removed); the caret
// ends after it.
EditText InsertAtCaret(EditText edit, std::string_view inserted);

}  // namespace zandrel
