/*
 * Holds the steps that run and open commands share: reading MinOnRun, hiding the frame, filling
 * pads, splitting arguments and restoring session state. They work on the one Session passed in,
 * changing its profile, flags and path directly. Bad input is raised as CommandError for the
 * command to report. A CommandScope has to be created before CurrentProfilePath is changed, since
 * it puts back the value it saw at construction.
 */
#include "runner/RunSteps.h"

#include <filesystem>
#include <optional>

#include "profile/CommandError.h"
#include "profile/Paths.h"
#include "profile/Settings.h"
#include "profile/Text.h"
#include "session/Session.h"

namespace zandrel {

std::string RunFailureMessage(std::string_view description) {
    return "There was an error!\r\n" + std::string(description);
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
    // A text of blanks only has already returned, so at least one character is left and text[0]
    // below is valid.
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    std::size_t at = 0;
    const auto skipDigits = [&text, &at] {
        const std::size_t from = at;
        while (at < text.size() && IsDigit(text[at])) ++at;
        return at - from;
    };
    if (text[at] == '+' || text[at] == '-') ++at;
    const std::size_t start = at;
    std::size_t digits = skipDigits();
    if (at < text.size() && text[at] == '.') {
        ++at;
        digits += skipDigits();
    }
    // "." or "+" alone has no digit on either side of the point; "5." and ".5" pass.
    if (digits == 0) return std::nullopt;
    // Taken before the exponent is read, so " -0.50e3 " gives "0.50", without sign or exponent.
    const std::string_view mantissa = text.substr(start, at - start);
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        if (skipDigits() == 0) return std::nullopt;
    }
    // Leftover characters, as in "1 2" or "1x", make the whole text no number.
    if (at != text.size()) return std::nullopt;
    return mantissa;
}

}  // namespace

// Only the mantissa decides, so "0e5" is no and "1e-999" is yes, where a conversion to floating
// point could underflow to zero.
bool MinOnRunIsYes(const std::string& text) {
    if (EqualsNoCase(text, "True")) return true;
    if (EqualsNoCase(text, "False")) return false;
    // A number is zero exactly when every digit of its mantissa is 0.
    if (const auto mantissa = MantissaOf(text))
        return mantissa->find_first_of("123456789") != std::string_view::npos;
    throw CommandError("The setting \"MinOnRun\" holds \"" + text +
                       "\", which is neither True, False nor a number.");
}

void HideFrameUnderMinOnRun(Session& session) {
    const auto& flags = session.shared.flags;
    // Read before the flags are looked at, so an invalid setting throws even when an automatic run
    // would hide the frame anyway.
    const bool minOnRun = MinOnRunIsYes(session.config().Text(setting::MinOnRun));
    if (minOnRun || (flags.AutoRun && flags.AutoMinimizeOnLoad)) session.ui().HideFrame();
}

void FillNoneOfEnabledPads(Session& session) {
    for (Pad pad : kPads)
        if (session.editor.padEnabled[PadIndex(pad)]) session.profile.FillNone(pad);
}

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == ' ' || c == '\t') {
            if (!word.empty()) words.push_back(std::move(word));
            // A moved-from string has no guaranteed content, so it is emptied before the next word
            // is gathered.
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

std::string WorkingFolderOf(std::string_view programName) {
    std::string folder = FolderOf(programName);
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        throw CommandError("The folder \"" + folder + "\" does not exist.");
    return folder;
}

std::string ProfileListText(const Session& session) {
    const auto& editor = session.editor;
    // The index is checked at both ends, as a negative one or one past a shortened list would read
    // outside it.
    if (editor.profileSelected < 0 ||
        editor.profileSelected >= static_cast<int>(editor.profileList.size()))
        return "";
    return editor.profileList[editor.profileSelected];
}

CommandScope::CommandScope(Session& session)
    : session_(session), rememberedPath_(session.shared.CurrentProfilePath) {}

// Runs during exception unwinding too, so a command that throws still leaves the path restored and
// AutoRun off.
CommandScope::~CommandScope() {
    RestoreProfilePath();
    session_.shared.flags.AutoRun = false;
}

// May be called early and again by the destructor: the remembered path is kept, not moved out.
void CommandScope::RestoreProfilePath() {
    session_.shared.CurrentProfilePath = rememberedPath_;
}

}  // namespace zandrel
