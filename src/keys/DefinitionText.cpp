/*
 * Edits definition text as values: a rule takes a box's text, caret and selection and returns the
 * new text with its caret placed. The three joining functions share Join and differ in where it
 * looks for the comma to insert after. CaretOf settles the position going in and At shapes the
 * result coming out, so the promise of a result without a selection is kept in one place.
 */
#include "keys/DefinitionText.h"

#include <algorithm>

#include "profile/Text.h"

namespace zandrel {
namespace {

// The caret the rules use, clamped into the text.
std::size_t CaretOf(const EditText& edit) {
    const int size = static_cast<int>(edit.text.size());
    const int caret = edit.selLength > 0 ? edit.selStart : edit.caret;
    return static_cast<std::size_t>(std::clamp(caret, 0, size));
}

// Does not clamp: the caller has to pass a position within the text.
EditText At(std::string text, std::size_t caret) {
    const int position = static_cast<int>(caret);
    return {.text = std::move(text), .caret = position, .selStart = position, .selLength = 0};
}

// Inserts at the position and leaves the caret after the inserted text.
EditText InsertAt(std::string text, std::size_t position, std::string_view inserted) {
    text.insert(position, inserted);
    return At(std::move(text), position + inserted.size());
}

enum class CommaSearch {
    FromCaret,          // the first comma at or after the caret
    FromBeforeCaret,    // the first comma from the character before the caret
    FromCaretKeepStart  // as FromCaret, but a caret at the start stays there
};

// With "a,b,c", the caret at 2 and the name "x", FromCaret finds the comma at 3 and gives
// "a,b,x,c", while FromBeforeCaret searches from 1 and gives "a,x,b,c".
EditText Join(const EditText& edit, std::string_view name, CommaSearch search) {
    if (edit.text.empty()) return At(std::string(name), name.size());
    const std::size_t caret = CaretOf(edit);
    const std::size_t comma = edit.text.find(',', caret);
    // This test is the same for all three searches, so each appends when the only commas stand
    // before the caret. Past it a comma is certain, and the search from one character earlier
    // cannot fail.
    if (comma == std::string::npos) {
        std::string text = edit.text + ",";
        return InsertAt(std::move(text), edit.text.size() + 1, name);
    }
    std::size_t position = comma + 1;
    if (search == CommaSearch::FromBeforeCaret)
        position = edit.text.find(',', caret == 0 ? 0 : caret - 1) + 1;
    else if (search == CommaSearch::FromCaretKeepStart && caret == 0)
        position = 0;
    return InsertAt(edit.text, position, std::string(name) + ",");
}

}  // namespace

EditText JoinName(EditText edit, std::string_view name) {
    return Join(edit, name, CommaSearch::FromCaret);
}

EditText QuickSetJoinName(EditText edit, std::string_view name) {
    return Join(edit, name, CommaSearch::FromCaretKeepStart);
}

EditText JoinTab(EditText edit) {
    return Join(edit, "tab", CommaSearch::FromBeforeCaret);
}

EditText ReplaceSelection(EditText edit) {
    const std::string& text = edit.text;
    if (edit.selLength <= 0) return At(text, CaretOf(edit));
    std::size_t start = CaretOf(edit);
    std::size_t length = std::min<std::size_t>(edit.selLength, text.size() - start);
    // Without this test start - 1 would wrap round at 0.
    if (start > 0) {
        const std::size_t before = text.rfind(',', start - 1);
        if (before != std::string::npos) {
            start = before + 1;
            length = 0;
        }
    }
    const std::size_t after = text.find(',', start);
    if (after != std::string::npos) length = after - start + 1;
    if (start == 0 && length == text.size()) return At("", 0);
    std::string rest = text;
    rest.erase(start, length);
    // The caret lands on the comma before the gap, where JoinName looks first: with "b" selected
    // in "a,b,c" the rest is "a,c" with the caret at 1, and joining "x" gives "a,x,c".
    return At(std::move(rest), start == 0 ? 0 : start - 1);
}

std::string ManualRepeatPrefix(std::string_view answer) {
    return "Repeat(" + PlainDecimal(LeadingNumber(answer)) + ") ";
}

EditText PlaceRepeat(EditText edit, std::string_view prefix) {
    EditText placed = At(edit.text, CaretOf(edit));
    if (!edit.text.empty()) {
        const std::size_t caret = CaretOf(edit);
        if (edit.text.find(',', caret) != std::string::npos) {
            const std::size_t comma = edit.text.find(',', caret == 0 ? 0 : caret - 1);
            placed = InsertAt(edit.text, comma + 1, ",");
            // InsertAt leaves the caret after the new comma, so it is moved back between the two:
            // "a,b,c" with the caret at 2 becomes "a,,b,c" with the caret still at 2.
            placed = At(std::move(placed.text), comma + 1);
        } else {
            placed = At(edit.text + ",", edit.text.size() + 1);
        }
    }
    return InsertAtCaret(std::move(placed), prefix);
}

EditText InsertAtCaret(EditText edit, std::string_view inserted) {
    return InsertAt(std::move(edit.text), CaretOf(edit), inserted);
}

}  // namespace zandrel
