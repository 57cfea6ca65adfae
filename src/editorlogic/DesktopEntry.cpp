/*
 * Turns text and command words into desktop entry values and tests whether a text may stand in
 * one. An Exec line is escaped twice, first word by word for the command line and then as a whole
 * value, and the order matters: a$b becomes "a\$b" and then "a\\$b".
 */
#include "editorlogic/DesktopEntry.h"

namespace zandrel {
namespace {

constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
// Inside double quotes these still need a backslash.
constexpr std::string_view kEscapedInQuotes = "\"`$\\";

std::string ExecWord(std::string_view word) {
    // An empty word is quoted too, or it would vanish from the line. As "" it also makes the line
    // non-empty, on which the separator test in DesktopExecLine relies.
    const bool quoted = word.empty() || word.find_first_of(kReserved) != std::string_view::npos;
    std::string out;
    if (quoted) out.push_back('"');
    for (char c : word) {
        // A percent sign starts a field code in Exec, so it is doubled whether or not the word is
        // quoted: 50% becomes 50%%.
        if (c == '%') {
            out += "%%";
            continue;
        }
        if (quoted && kEscapedInQuotes.find(c) != std::string_view::npos) out.push_back('\\');
        out.push_back(c);
    }
    if (quoted) out.push_back('"');
    return out;
}

}  // namespace

std::string DesktopEntryValue(std::string_view text) {
    std::string out;
    // A blank needs its escape at index 0 alone, since readers drop blanks right after the equals
    // sign.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\r')
            out += "\\r";
        else if (c == ' ' && i == 0)
            out += "\\s";
        else
            out.push_back(c);
    }
    return out;
}

std::string DesktopExecLine(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& word : words) {
        if (!line.empty()) line.push_back(' ');
        line += ExecWord(word);
    }
    return DesktopEntryValue(line);
}

bool FitsDesktopEntry(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7f) return false;
        int following = 0;
        char32_t code = byte;
        if (byte >= 0xf0 && byte <= 0xf4) {
            following = 3;
            code = byte & 0x07;
        } else if (byte >= 0xe0 && byte < 0xf0) {
            following = 2;
            code = byte & 0x0f;
        } else if (byte >= 0xc2 && byte < 0xe0) {
            // 0xc0 and 0xc1 could begin nothing but overlong forms; refusing them here spares
            // two-byte codes that test below.
            following = 1;
            code = byte & 0x1f;
        } else if (byte >= 0x80) {
            return false;
        }
        // i is below the size, so the subtraction cannot wrap. A final e2 82 gives 2 <= 2 and is
        // refused as cut short.
        if (text.size() - i <= static_cast<std::size_t>(following)) return false;
        for (int k = 1; k <= following; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) return false;
            // The bytes c3 a9 give 3 << 6 | 0x29 = 0xe9.
            code = code << 6 | (next & 0x3f);
        }
        // Overlong forms, surrogates and code points beyond Unicode.
        if ((following == 2 && code < 0x800) || (following == 3 && code < 0x10000) ||
            (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff)
            return false;
        // C1 control characters.
        if (code >= 0x80 && code < 0xa0) return false;
        i += 1 + following;
    }
    return true;
}

}  // namespace zandrel
