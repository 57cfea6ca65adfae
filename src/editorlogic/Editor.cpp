#include "editorlogic/Editor.h"

#include <cctype>

#include "files/ProfileList.h"
#include "platform/SettingsKeys.h"
#include "profile/Files.h"
#include "profile/Paths.h"
#include "profile/Text.h"
#include "session/Mode.h"
#include "session/Session.h"

namespace zandrel {
namespace {

void ShowSnesHotSpots(EditorState& editor) {
    editor.sideHotSpotsVisible = false;
    editor.snesHotSpotsVisible = true;
}

const char* SkinKey(Pad pad) {
    switch (pad) {
        case Pad::Snes1:
            return keys::Pad1Color;
        case Pad::Snes2:
            return keys::Pad2Color;
        case Pad::Side:
            return keys::SideColor;
    }
    return keys::Pad1Color;
}

const char* FontColorKey(Pad pad) {
    switch (pad) {
        case Pad::Snes1:
            return keys::Pad1FontColor;
        case Pad::Snes2:
            return keys::Pad2FontColor;
        case Pad::Side:
            return keys::SideFontColor;
    }
    return keys::Pad1FontColor;
}

const char* EnabledKey(Pad pad) {
    switch (pad) {
        case Pad::Snes1:
            return keys::SNES1Enabled;
        case Pad::Snes2:
            return keys::SNES2Enabled;
        case Pad::Side:
            return keys::SWEnabled;
    }
    return keys::SNES1Enabled;
}

bool AnyEnableBoxVisible(const EditorState& editor) {
    return editor.chkPad1Visible || editor.chkPad2Visible || editor.chkSWVisible;
}

}  // namespace

void ModeClick(Session& session) {
    const std::string mode = FlipMode(session);
    session.shared.CurrentProfilePath =
        session.ProgramFile(mode == "Dos" ? "Default.ini" : "Default.ski");
    session.shared.SkipProfileLoad = true;
    RefreshDir(session);
    session.shared.SkipProfileLoad = false;
}

void ClickSnesKind(Session& session) {
    EditorState& editor = session.editor;
    editor.snesPadButtonsVisible = true;
    editor.cmdSNESEnabled = false;
    editor.chkSWVisible = false;
    editor.cmdSWEnabled = true;
    // Re-select the SNES pad that was selected last.
    if (!editor.cmdSNES1Enabled) ClickSnesPad2(session);
    if (!editor.cmdSNES2Enabled) ClickSnesPad1(session);
    ShowSnesHotSpots(editor);
}

void ClickSideWinder(Session& session) {
    EditorState& editor = session.editor;
    editor.cmdSNESEnabled = true;
    editor.cmdSWEnabled = false;
    editor.snesPadButtonsVisible = false;
    editor.chkPad1Visible = false;
    editor.chkPad2Visible = false;
    editor.chkSWVisible = true;
    editor.snesHotSpotsVisible = false;
    LoadPadSkins(session);
    editor.sideHotSpotsVisible = true;
    LoadPadFontColors(session);
}

void ClickSnesPad1(Session& session) {
    EditorState& editor = session.editor;
    editor.cmdSNES2Enabled = false;
    editor.cmdSNES1Enabled = true;
    editor.chkPad1Visible = true;
    editor.chkPad2Visible = false;
    LoadPadSkins(session);
    LoadPadFontColors(session);
}

void ClickSnesPad2(Session& session) {
    EditorState& editor = session.editor;
    editor.cmdSNES2Enabled = true;
    editor.cmdSNES1Enabled = false;
    editor.chkPad2Visible = true;
    editor.chkPad1Visible = false;
    LoadPadSkins(session);
    LoadPadFontColors(session);
}

void ClickPadEnable(Session& session, Pad pad, bool ticked) {
    session.editor.padEnabled[PadIndex(pad)] = ticked;
    session.settings.Write(EnabledKey(pad), ticked ? "True" : "False");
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

void ClickBatLabel(Session& session) {
    session.profile.runBat = !session.profile.runBat;
}

bool ProgramFieldsEnabled(const Session& session) {
    return session.editor.dosLayout || session.profile.autoProg;
}

void LoadPadSkins(Session& session) {
    EditorState& editor = session.editor;
    if (!AnyEnableBoxVisible(editor)) return;
    const Pad pad = ShownPad(editor);
    const std::string skins = session.ProgramFile("Skins") + kPathSeparator;
    std::string path = ShortPathOf(skins + session.settings.Read(SkinKey(pad)));
    // A missing skin falls back to the pad's own default picture, and so does
    // one that the window cannot decode; without either the window stays black.
    std::string fallback = skins + (pad == Pad::Side ? "SideGrey.gif" : "SnesGrey.gif");
    if (!FileExists(fallback)) fallback.clear();
    if (!FileExists(path)) path = fallback;
    editor.skinPath = path;
    editor.skinFallbackPath = fallback == path ? "" : fallback;
}

void LoadPadFontColors(Session& session) {
    EditorState& editor = session.editor;
    const bool visible[3] = {editor.chkPad1Visible, editor.chkPad2Visible, editor.chkSWVisible};
    for (Pad pad : kPads) {
        if (!visible[PadIndex(pad)]) continue;
        editor.labelColor =
            ParseColorNumber(session.settings.Read(FontColorKey(pad))).value_or(kDefaultLabelColor);
    }
}

std::optional<std::uint32_t> ParseColorNumber(const std::string& stored) {
    const std::string text = RemoveSpaces(stored);
    std::uint64_t value = 0;
    std::size_t i = 0, digits = 0;
    const bool hex = text.size() > 2 && text[0] == '&' && (text[1] == 'H' || text[1] == 'h');
    if (hex) {
        i = 2;
        for (; i < text.size() && std::isxdigit(static_cast<unsigned char>(text[i]));
             ++i, ++digits) {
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
    if (digits == 0 || i != text.size() || value > 0xFFFFFF) return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

void LoadQuickButtonCaptions(Session& session) {
    for (int i = 0; i < 4; ++i)
        session.editor.quickButtons[i].caption = session.settings.Read(keys::QB[i]);
}

}  // namespace zandrel
