/*
 * Copies the words in order, leaving out options together with the values they take. A value is
 * skipped unread: in "-title -nograb" the second word is the title's value.
 */
#include "startup/X11QtOptions.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace zandrel {
namespace {

// The option a word names, its second dash dropped ("--name" is "-name").
std::string_view OptionOf(std::string_view word) {
    // The size test leaves a bare "--" as it is instead of shortening it to "-".
    if (word.size() > 2 && word.substr(0, 2) == "--") word.remove_prefix(1);
    return word;
}

bool IsOneOf(std::string_view option, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), option) != names.end();
}

}  // namespace

std::vector<std::string> WithoutX11QtOptions(const std::vector<std::string>& words) {
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view option = OptionOf(words[i]);
        const bool valueFollows = i + 1 < words.size();
        // As the last word, "-display" matches no later test either and is kept, while a last
        // "-title" is dropped.
        if (IsOneOf(option, {"-display", "-name", "-visual"}) && valueFollows) {
            ++i;
            continue;
        }
        if (IsOneOf(option, {"-title", "-geometry"})) {
            if (valueFollows) ++i;
            continue;
        }
        if (IsOneOf(option, {"-nograb", "-dograb"})) continue;
        kept.push_back(words[i]);
    }
    return kept;
}

}  // namespace zandrel
