/*
 * Works out what the Select Key dialog shows and what it stores. An empty definition box and a
 * stored "none" stand for each other, translated on opening and on Okay. Typed and stored font
 * sizes pass through one check, so opening and editing agree on what counts as a size.
 */
#include "editorlogic/SelectKey.h"

#include <algorithm>
#include <cmath>

#include "platform/SettingsStore.h"
#include "profile/Profile.h"
#include "profile/Settings.h"
#include "profile/Text.h"
#include "session/Session.h"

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

namespace {

std::optional<double> FontSizeOf(double size) {
    // The negated test also refuses NaN, which a plain `size <= 0` would let through.
    if (!(size > 0)) return std::nullopt;
    return std::min(size, kLargestFontSize);
}

}  // namespace

std::optional<double> FontSizeOfText(std::string_view text) {
    return FontSizeOf(LeadingNumber(text));
}

double OpeningFontSize(Settings config) {
    if (config.IsEmpty(setting::FontSize)) config.Write(setting::FontSize, kDefaultFontSize);
    return FontSizeOf(config.Number(setting::FontSize)).value_or(*FontSizeOfText(kDefaultFontSize));
}

std::optional<double> FontSizeEdited(Settings config, std::string_view text) {
    const auto size = FontSizeOfText(text);
    // The typed text is stored, not the held size: "100" is stored as it is while 72 is returned.
    if (size) config.Write(setting::FontSize, std::string(text));
    return size;
}

void OpenKeyChart(Session& session) {
    const std::string chart = session.ProgramFile("KeyCodes.txt");
    if (!session.processes.OpenTextFile(chart))
        session.prompts.Message("The key chart \"" + chart + "\" could not be opened.");
}

// Rounding comes before the step, so "10.6" stepped up gives 11 + 1 = 12; "1" stepped down stays
// at 1.
std::string SteppedFontSize(std::string_view text, int step) {
    const double from = std::round(LeadingNumber(text));
    const double to = std::clamp(from + step, kSmallestFontSize, kLargestFontSize);
    return PlainDecimal(to);
}

}  // namespace zandrel
