#pragma once
#include <cstdint>

namespace zandrel {

class Session;

// The skin of the pad shown becomes the background; the pad's font colour
// colours the six labels.
void LoadPadSkins(Session& session);
void LoadPadFontColors(Session& session);

// The label colour when the stored one is no colour: the font-colour rows'
// default, as a number.
std::uint32_t DefaultLabelColor();

}  // namespace zandrel
