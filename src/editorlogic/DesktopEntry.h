#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zandrel {

// The rules of freedesktop.org desktop entries (the files that put a program
// into the desktop's application grid) that a launcher of Zandrel needs.

// A value of type string or localestring as the file holds it: a backslash
// doubled, a line break, tab or carriage return as \n, \t, \r, and a blank
// at the start as \s.
std::string DesktopEntryValue(std::string_view text);

// An Exec line from its words: a word holding a reserved character (a blank,
// a quote, a backslash, "$", "*", ...) goes in double quotes with '"', '`',
// '$' and '\' escaped by a backslash, a '%' is written "%%", and the line is
// then escaped as any string value. Reading it back as the desktop does gives
// the words exactly.
std::string DesktopExecLine(const std::vector<std::string>& words);

// Whether a text is well-formed UTF-8 without control characters: what a
// desktop entry's values may hold.
bool FitsDesktopEntry(std::string_view text);

}  // namespace zandrel
