/*
 * Turns the texts of the settings store into modes, yes/no values, colours and numbers, and fills
 * empty keys at start-up. The member functions fetch the stored text anew and hand it to free
 * functions that know nothing of the store, so the same rules can be applied to a text from
 * elsewhere. Text that fits no rule ends differently by type: a mode becomes Other, a colour
 * becomes nothing, and a yes/no setting read by conversion throws.
 */
#include "profile/Settings.h"

#include <cctype>

#include "profile/CommandError.h"
#include "profile/Text.h"

namespace zandrel {

const char* ModeText(Mode mode) {
    return mode == Mode::Dos ? "Dos" : "9X";
}

const char* DefaultProfileName(Mode mode) {
    return mode == Mode::Dos ? "Default.ini" : "Default.ski";
}

Mode Settings::StoredMode() const {
    // The comparison is exact, so "dos" gives Other.
    const std::string text = Text(setting::Mode);
    if (text == "Dos") return Mode::Dos;
    if (text == "9X") return Mode::NineX;
    return Mode::Other;
}

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The mantissa of a number written " [+-]digits[.digits][e[+-]digits] ",
// where either side of the point may be empty but not both; nothing when
// the text is not such a number. No conversion, so no locale.
std::optional<std::string_view> MantissaOf(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    std::size_t at = 0;
    const auto skipDigits = [&text, &at] {
        const std::size_t from = at;
        while (at < text.size() && IsDigit(text[at])) ++at;
        return at - from;
    };
    // Indexing without a bounds check holds here because the trimmed text has at least one
    // character.
    if (text[at] == '+' || text[at] == '-') ++at;
    const std::size_t start = at;
    std::size_t digits = skipDigits();
    if (at < text.size() && text[at] == '.') {
        ++at;
        digits += skipDigits();
    }
    // Digits on both sides of the point are counted together, so "5." and ".5" pass while "." and
    // "+" do not.
    if (digits == 0) return std::nullopt;
    const std::string_view mantissa = text.substr(start, at - start);
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        // An exponent mark needs digits after it: "1e" and "1e+" are no numbers.
        if (skipDigits() == 0) return std::nullopt;
    }
    // Anything left over rejects the whole text, so "12pt" is no number here, although
    // LeadingNumber reads it as 12.
    if (at != text.size()) return std::nullopt;
    return mantissa;
}

// The words are tried before the number. The exponent is ignored since it cannot turn zero into
// something else: "0.0e5" is no, "-0.5" is yes.
bool ConvertedYes(std::string_view text, std::string_view key) {
    if (EqualsNoCase(text, "True")) return true;
    if (EqualsNoCase(text, "False")) return false;
    // A number is zero exactly when every digit of its mantissa is 0.
    if (const auto mantissa = MantissaOf(text))
        return mantissa->find_first_of("123456789") != std::string_view::npos;
    throw CommandError("The setting \"" + std::string(key) + "\" holds \"" + std::string(text) +
                       "\", which is neither True, False nor a number.");
}

}  // namespace

bool YesByRule(SettingKind rule, std::string_view text, std::string_view key) {
    if (rule == SettingKind::YesByConversion) return ConvertedYes(text, key);
    // Letter case matters in both rules: "false" is yes under YesUnlessFalse, and "true" is no
    // under YesIfTrue.
    return rule == SettingKind::YesUnlessFalse ? text != "False" : text == "True";
}

std::optional<std::uint32_t> ParseColorNumber(std::string_view stored) {
    const std::string text = RemoveSpaces(stored);
    std::uint64_t value = 0;
    std::size_t i = 0, digits = 0;
    const bool hex = text.size() > 2 && text[0] == '&' && (text[1] == 'H' || text[1] == 'h');
    if (hex) {
        i = 2;
        for (; i < text.size() && std::isxdigit(static_cast<unsigned char>(text[i]));
             ++i, ++digits) {
            // Leading zeros count towards the limit. "&H0000C0C0&" has exactly eight digits and
            // gives 0xC0C0, which is 49344.
            if (digits >= 8) return std::nullopt;
            const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
            value = value * 16 + static_cast<std::uint64_t>(c <= '9' ? c - '0' : c - 'A' + 10);
        }
        // The closing "&" is optional.
        if (i < text.size() && text[i] == '&') ++i;
    } else {
        for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
             ++i, ++digits) {
            // Ten digits stay far below the 64-bit limit, so the sum cannot wrap before the range
            // check below.
            if (digits >= 10) return std::nullopt;
            value = value * 10 + static_cast<std::uint64_t>(text[i] - '0');
        }
    }
    if (digits == 0 || i != text.size() || value > 0xFFFFFF) return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

bool Settings::Yes(const YesNoSetting& setting) const {
    return YesByRule(setting.kind, Stored(setting), setting.key);
}

bool Settings::YesBy(SettingKind rule, const YesNoSetting& setting) const {
    return YesByRule(rule, Stored(setting), setting.key);
}

std::optional<std::uint32_t> Settings::Color(const ColorSetting& setting) const {
    return ParseColorNumber(Stored(setting));
}

double Settings::Number(const NumberSetting& setting) const {
    return LeadingNumber(Stored(setting));
}

void Settings::StoreStartupDefaults(
    const std::function<std::string(std::string_view)>& programFile) {
    // Table order matters: Mode is the first row, so an empty store has "Dos" in it before QB1
    // asks for the mode and gets "Dos Mode".
    for (const Setting& row : setting::kAll) {
        if (row.fill == StartupFill::Nothing || !IsEmpty(row)) continue;
        switch (row.fill) {
            case StartupFill::Fixed:
                Store(row, row.defaultText);
                break;
            case StartupFill::ModeCaption:
                Store(row, StoredMode() != Mode::Dos ? "9X Mode" : "Dos Mode");
                break;
            case StartupFill::ProgramFile:
                Store(row, programFile(row.defaultText));
                break;
            // Not reached, as the loop skips these rows; it keeps the switch complete for the
            // enum.
            case StartupFill::Nothing:
                break;
        }
    }
}

}  // namespace zandrel
