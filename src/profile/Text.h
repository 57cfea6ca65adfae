#pragma once
#include <string>
#include <string_view>

namespace zandrel {

// Trims blanks at both ends, then drops every remaining blank (U+0020).
// Tabs and other white space stay.
std::string RemoveSpaces(std::string_view text);

// ASCII case mapping: profile texts are single-byte, and only the key names
// and patterns they are compared with are ASCII.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);

// The last n characters (all of the text when it is shorter).
std::string_view LastChars(std::string_view text, std::size_t n);
// The last three characters in upper case: "INI", "SKI" or anything else.
std::string FileKindOf(std::string_view path);

// The number a text starts with, after leading blanks ("12abc" is 12,
// "1.5" is 1.5, "-3" is -3, "abc" is 0).
double LeadingNumber(std::string_view text);
// A number written in plain decimal without blanks: whole numbers without a
// fraction, others with their fraction ("1.5").
std::string PlainDecimal(double value);

}  // namespace zandrel
