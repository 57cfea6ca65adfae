#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "profile/Settings.h"

namespace zandrel {

class Profile;
class Session;
class SettingsStore;

// The slot side of the Select Key dialog, which edits the slot named by
// EditSlot.

// What the definition box opens with: the slot's definition, "" for a name
// that is no slot, and "" for "none" in any case.
std::string OpeningDefinition(const Profile& profile, std::string_view slotName);

// Okay: the text unchanged ("none" when empty) into the slot; a button slot
// marks the profile changed. A name that is no slot changes nothing.
void StoreDefinition(Profile& profile, std::string_view slotName, std::string text);

// Font sizes of the definition box, in points.
inline constexpr double kSmallestFontSize = 1;
inline constexpr double kLargestFontSize = 72;
inline constexpr const char* kDefaultFontSize = setting::FontSize.defaultText;

// The size a font-size text asks for: the number it starts with, when above 0,
// held to the largest size the box takes; nothing for any other text.
std::optional<double> FontSizeOfText(std::string_view text);

// The size the box opens with. An empty "FontSize" is stored as "18" first; a
// stored text that asks for no size ("0", "-3", "big") counts as "18" too.
double OpeningFontSize(Settings config);

// The font-size field edited: a text that asks for a size is stored as
// "FontSize" as typed, and the size returned; any other text changes nothing.
std::optional<double> FontSizeEdited(Settings config, std::string_view text);

// The Key Chart button: KeyCodes.txt of the program folder in the text
// editor, or a message saying it could not be opened.
void OpenKeyChart(Session& session);

// The up-down control: the whole size one step up or down from the number the
// text starts with, kept within the smallest and largest size.
std::string SteppedFontSize(std::string_view text, int step);

}  // namespace zandrel
