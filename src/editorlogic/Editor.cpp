/*
 * Carries out the editor's clicks on mode, pads and run options by changing the session's state
 * and, for the pad enable boxes, the configuration too. Showing a pad ends in ShowPad, which
 * selects the pad first because the skin and the label colour are then looked up for whichever pad
 * is shown. Clicks on labels go through the same functions as their boxes, with the present state
 * inverted.
 */
#include "editorlogic/Editor.h"

#include <cctype>

#include "files/ProfileList.h"
#include "profile/Files.h"
#include "profile/PadTable.h"
#include "profile/Paths.h"
#include "profile/Settings.h"
#include "profile/Text.h"
#include "session/Mode.h"
#include "session/Session.h"

namespace zandrel {

void ModeClick(Session& session) {
    // The result of FlipMode picks the default name, so the path belongs to the new mode. It must
    // be in place before RefreshDir, and the flag is lowered afterwards so that it affects this
    // one refresh.
    session.shared.CurrentProfilePath = session.ProgramFile(DefaultProfileName(FlipMode(session)));
    session.shared.SkipProfileLoad = true;
    RefreshDir(session);
    session.shared.SkipProfileLoad = false;
}

namespace {

// Shows a pad with its skin and label colour.
void ShowPad(Session& session, Pad pad) {
    session.editor.pads.Show(pad);
    LoadPadSkins(session);
    LoadPadFontColors(session);
}

}  // namespace

void ClickSnesKind(Session& session) {
    ShowPad(session, session.editor.pads.LastSnesPad());
}

void ClickSideWinder(Session& session) {
    ShowPad(session, Pad::Side);
}

void ClickSnesPad1(Session& session) {
    ShowPad(session, Pad::Snes1);
}

void ClickSnesPad2(Session& session) {
    ShowPad(session, Pad::Snes2);
}

void ClickPad(Session& session, Pad pad) {
    if (pad == Pad::Side) return ClickSideWinder(session);
    ClickSnesKind(session);
    ShowPad(session, pad);
}

void ClickPadEnable(Session& session, Pad pad, bool ticked) {
    // The tick goes to the editor's state and to the configuration together; with one of them left
    // out, the box and the setting would disagree.
    session.editor.padEnabled[PadIndex(pad)] = ticked;
    session.config().WriteYes(*RowOf(pad).enabled, ticked);
    session.profile.changed = true;
}

void ClickPadLabel(Session& session, Pad pad) {
    ClickPadEnable(session, pad, !session.editor.padEnabled[PadIndex(pad)]);
}

void ClickAutoProg(Session& session, bool ticked) {
    session.profile.autoProg = ticked;
    session.profile.changed = true;
}

void ClickAutoProgLabel(Session& session) {
    ClickAutoProg(session, !session.profile.autoProg);
}

void ClickBat(Session& session, bool ticked) {
    session.profile.runBat = ticked;
}

void ClickBatLabel(Session& session) {
    ClickBat(session, !session.profile.runBat);
}

bool ProgramFieldsEnabled(const Session& session) {
    return session.editor.dosLayout || session.profile.autoProg;
}

void LoadPadSkins(Session& session) {
    EditorState& editor = session.editor;
    const Pad pad = editor.pads.ShownPad();
    const std::string skins = session.ProgramFile("Skins") + kPathSeparator;
    std::string path = ShortPathOf(skins + session.config().Text(*RowOf(pad).skin));
    // A missing skin falls back to the pad's own default picture, and so does
    // one that the window cannot decode; without either the window stays black.
    std::string fallback = skins + RowOf(pad).skin->defaultText;
    // The fallback is tested first, so that a missing skin is replaced by an existing picture or
    // by an empty path.
    if (!FileExists(fallback)) fallback.clear();
    if (!FileExists(path)) path = fallback;
    editor.skinPath = path;
    // Left empty when the default picture is already the skin, so that the same file is not
    // offered twice.
    editor.skinFallbackPath = fallback == path ? "" : fallback;
}

void LoadPadFontColors(Session& session) {
    session.editor.labelColor =
        ParseColorNumber(session.config().Text(*RowOf(session.editor.pads.ShownPad()).fontColor))
            .value_or(DefaultLabelColor());
}

std::uint32_t DefaultLabelColor() {
    // The 0 applies if the default text itself does not parse.
    return ParseColorNumber(setting::kDefaultFontColor).value_or(0);
}

// For "&HFF8000&" the two leading characters are skipped, six digits are read and the closing "&"
// is stepped over; "16744448" gives the same number by the decimal branch.
std::optional<std::uint32_t> ParseColorNumber(const std::string& stored) {
    const std::string text = RemoveSpaces(stored);
    std::uint64_t value = 0;
    std::size_t i = 0, digits = 0;
    // A bare "&H" is too short to count as hexadecimal; it falls to the decimal branch, finds no
    // digit and gives nothing.
    const bool hex = text.size() > 2 && text[0] == '&' && (text[1] == 'H' || text[1] == 'h');
    if (hex) {
        i = 2;
        for (; i < text.size() && std::isxdigit(static_cast<unsigned char>(text[i]));
             ++i, ++digits) {
            // The limits of eight digits here and ten below keep the value well inside 64 bits.
            // Leading zeros count as well, so "&H0000000FF&" with its nine digits is refused.
            if (digits >= 8) return std::nullopt;
            const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
            value = value * 16 + static_cast<std::uint64_t>(c <= '9' ? c - '0' : c - 'A' + 10);
        }
        if (i < text.size() && text[i] == '&') ++i;
    } else {
        for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
             ++i, ++digits) {
            if (digits >= 10) return std::nullopt;
            value = value * 10 + static_cast<std::uint64_t>(text[i] - '0');
        }
    }
    // The whole text must have been used: "12x" stops with i at 2 of 3 and is refused. The largest
    // decimal number accepted is 16777215.
    if (digits == 0 || i != text.size() || value > 0xFFFFFF) return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

void LoadQuickButtonCaptions(Session& session) {
    for (int i = 0; i < 4; ++i)
        session.editor.quickButtons[i].caption = session.config().Text(setting::QB[i]);
}

}  // namespace zandrel
