/*
 * Finds quick-button captions by scanning kCommands in row order, and builds the sorted Options
 * words from that table at compile time. WordCount sizes the array SortedWords fills, so both must
 * apply the same test. Lookups return pointers into the constant table, or null without a match.
 */
#include "profile/CommandTable.h"

#include <algorithm>

namespace zandrel {
namespace {

// Whether a caption is the first of its word.
constexpr bool IsNewWord(const QuickCaption& quick) {
    for (const CommandRow& row : kCommands)
        for (const QuickCaption& earlier : row.quick) {
            // Must come before the word comparison, or a caption would match its own word and
            // never count as new.
            if (&earlier == &quick) return true;
            if (earlier.caption && std::string_view(earlier.word) == quick.word) return false;
        }
    return false;
}

constexpr std::size_t WordCount() {
    std::size_t count = 0;
    for (const CommandRow& row : kCommands)
        for (const QuickCaption& quick : row.quick) count += quick.caption && IsNewWord(quick);
    return count;
}

constexpr std::array<const char*, WordCount()> SortedWords() {
    std::array<const char*, WordCount()> words{};
    std::size_t next = 0;
    for (const CommandRow& row : kCommands)
        for (const QuickCaption& quick : row.quick)
            if (quick.caption && IsNewWord(quick)) words[next++] = quick.word;
    // Compares the text as string_view; comparing the pointers would not order the words.
    std::sort(words.begin(), words.end(),
              [](const char* a, const char* b) { return std::string_view(a) < b; });
    return words;
}

constexpr auto kWords = SortedWords();

bool Shows(CaptionLayout layout, bool dosLayout) {
    // With dosLayout false, a NineX caption gives false == false and shows; a Dos one gives true
    // == false.
    return layout == CaptionLayout::Both || (layout == CaptionLayout::Dos) == dosLayout;
}

}  // namespace

QuickCaptionRow FindQuickCaption(std::string_view caption) {
    // Unused slots have a null caption, tested first because string_view cannot be built from
    // null.
    for (const CommandRow& row : kCommands)
        for (const QuickCaption& quick : row.quick)
            if (quick.caption && quick.caption == caption) return {&row, &quick};
    return {};
}

const QuickCaption* QuickCaptionOfWord(std::string_view word, bool dosLayout) {
    for (const CommandRow& row : kCommands)
        for (const QuickCaption& quick : row.quick)
            if (quick.caption && quick.word == word && Shows(quick.layout, dosLayout))
                return &quick;
    return nullptr;
}

std::span<const char* const> QuickButtonWords() {
    return kWords;
}

}  // namespace zandrel
