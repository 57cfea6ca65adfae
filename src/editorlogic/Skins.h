#pragma once
#include <cstdint>
#include <string>

#include "profile/SlotNames.h"

namespace zandrel {

class Session;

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

// The label colour when the stored one is no colour: the font-colour rows'
// default, as a number.
std::uint32_t DefaultLabelColor();

}  // namespace zandrel
