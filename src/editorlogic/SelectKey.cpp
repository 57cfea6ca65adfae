#include "editorlogic/SelectKey.h"

#include <algorithm>
#include <cmath>

#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "profile/Profile.h"
#include "profile/Text.h"

namespace zandrel {

std::string OpeningDefinition(const Profile& profile, std::string_view slotName) {
    std::string definition = profile.Slot(slotName).value_or("");
    if (EqualsNoCase(definition, "none")) definition.clear();
    return definition;
}

void StoreDefinition(Profile& profile, std::string_view slotName, std::string text) {
    if (text.empty()) text = "none";
    profile.SetSlot(slotName, std::move(text));
}

std::optional<double> FontSizeOfText(std::string_view text) {
    const double size = LeadingNumber(text);
    if (!(size > 0)) return std::nullopt;
    return std::min(size, kLargestFontSize);
}

double OpeningFontSize(SettingsStore& settings) {
    std::string stored = settings.Read(keys::FontSize);
    if (stored.empty()) {
        stored = kDefaultFontSize;
        settings.Write(keys::FontSize, stored);
    }
    return FontSizeOfText(stored).value_or(*FontSizeOfText(kDefaultFontSize));
}

std::string SteppedFontSize(std::string_view text, int step) {
    const double from = std::round(LeadingNumber(text));
    const double to = std::clamp(from + step, kSmallestFontSize, kLargestFontSize);
    return PlainDecimal(to);
}

}  // namespace zandrel
