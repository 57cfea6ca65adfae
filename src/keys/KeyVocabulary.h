#pragma once
#include <array>
#include <string_view>

namespace zandrel {

// The 121 key names that SNESKey and SNESKey9X understand, in upper case.
extern const std::array<std::string_view, 121> kKeyVocabulary;

// True when the text, compared exactly, is one of the upper-case names.
bool IsKeyName(std::string_view upperCaseName);

}  // namespace zandrel
