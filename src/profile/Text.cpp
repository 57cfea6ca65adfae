/*
 * Byte-wise text helpers: the case functions map ASCII letters alone and pass other bytes through,
 * the comparison and the file kind build on ToUpper, and the number functions turn text into a
 * finite double and a double back into text.
 */
#include "profile/Text.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zandrel {

std::string RemoveSpaces(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text)
        if (c != ' ') result.push_back(c);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return result;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return result;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ToUpper(a) == ToUpper(b);
}

std::string_view LastChars(std::string_view text, std::size_t n) {
    // The result points into the caller's bytes, so it must not outlive them.
    return n >= text.size() ? text : text.substr(text.size() - n);
}

std::string FileKindOf(std::string_view path) {
    // No dot is looked for: "Default.ini" gives "INI", and so does "mini".
    return ToUpper(LastChars(path, 3));
}

double LeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::string number;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) number.push_back(text[i++]);
    bool digits = false, point = false;
    // The first character that does not fit ends the number: "1.5.2" is 1.5 and "1e5" is 1.
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            number.push_back(c);
            digits = true;
        } else if (c == '.' && !point) {
            number.push_back(c);
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return 0;
    const double value = std::strtod(number.c_str(), nullptr);
    // A digit run too large for a double arrives as infinity and counts as 0.
    return std::isfinite(value) ? value : 0;
}

std::string PlainDecimal(double value) {
    // Below 1e15 a whole number has at most 15 digits and fits the buffer with its sign; NaN fails
    // the first test and infinity the second.
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.0f", value);
        return buffer;
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

}  // namespace zandrel
