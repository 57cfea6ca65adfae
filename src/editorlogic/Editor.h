#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "profile/SlotNames.h"
#include "session/Mode.h"

namespace zandrel {

class Session;

// The user's mode switch: the flip, the new mode's default profile path, and
// a refresh of the profile list that does not read the file.
void ModeClick(Session& session);

// The pad selector buttons: cmdSNES (SNES kind), cmdSW (SideWinder),
// cmdSNES2 (SNES pad 1) and cmdSNES1 (SNES pad 2).
void ClickSnesKind(Session& session);
void ClickSideWinder(Session& session);
void ClickSnesPad1(Session& session);
void ClickSnesPad2(Session& session);
// Shows the pad as its buttons do: the kind's button, then an SNES pad's own.
void ClickPad(Session& session, Pad pad);

// An enable box clicked into the given state, or its label clicked (toggle).
void ClickPadEnable(Session& session, Pad pad, bool ticked);
void ClickPadLabel(Session& session, Pad pad);

// Run options: chkAutoProg clicked into a state, its label, and chkBat
// ("Run via .BAT") and its label. chkBat is a run option, not an edit: it
// leaves ProfileChanged alone.
void ClickAutoProg(Session& session, bool ticked);
void ClickAutoProgLabel(Session& session);
void ClickBat(Session& session, bool ticked);
void ClickBatLabel(Session& session);

// txtProgName, lblProggy, lblBrouse and cmdSelectProg are enabled in the DOS
// layout, and in the 9X layout only while chkAutoProg is ticked.
bool ProgramFieldsEnabled(const Session& session);

// The skin of the pad shown becomes the background; the pad's font colour
// colours the six labels.
void LoadPadSkins(Session& session);
// The pad's skin picture as LoadPadSkins finds it, and the default picture
// to show when the skin cannot be decoded ("" for none).
struct SkinPaths {
    std::string skin;
    std::string fallback;
};
SkinPaths SkinPathsOf(const Session& session, Pad pad);
void LoadPadFontColors(Session& session);

// A colour number stored as decimal text or as "&H...&" hexadecimal,
// 0x00BBGGRR. Nothing for any other text or a number beyond 0xFFFFFF.
std::optional<std::uint32_t> ParseColorNumber(const std::string& text);
// The label colour when the stored one is no colour: the font-colour rows'
// default, as a number.
std::uint32_t DefaultLabelColor();

// Sets the quick buttons' captions from QB0..QB3 (start-up, Options' OK).
void LoadQuickButtonCaptions(Session& session);

}  // namespace zandrel
