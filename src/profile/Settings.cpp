#include "profile/Settings.h"

namespace zandrel {

const char* ModeText(Mode mode) {
    return mode == Mode::Dos ? "Dos" : "9X";
}

const char* DefaultProfileName(Mode mode) {
    return mode == Mode::Dos ? "Default.ini" : "Default.ski";
}

Mode Settings::StoredMode() const {
    const std::string text = Text(setting::Mode);
    if (text == "Dos") return Mode::Dos;
    if (text == "9X") return Mode::NineX;
    return Mode::Other;
}

bool YesByRule(SettingKind rule, std::string_view text) {
    return rule == SettingKind::YesUnlessFalse ? text != "False" : text == "True";
}

bool Settings::Yes(const Setting& setting) const {
    return YesByRule(setting.kind, Text(setting));
}

void Settings::StoreStartupDefaults(
    const std::function<std::string(std::string_view)>& programFile) {
    for (const Setting& row : setting::kAll) {
        if (row.fill == StartupFill::Nothing || !Text(row).empty()) continue;
        switch (row.fill) {
            case StartupFill::Fixed:
                Write(row, row.defaultText);
                break;
            case StartupFill::ModeCaption:
                Write(row, StoredMode() != Mode::Dos ? "9X Mode" : "Dos Mode");
                break;
            case StartupFill::ProgramFile:
                Write(row, programFile(row.defaultText));
                break;
            case StartupFill::Nothing:
                break;
        }
    }
}

}  // namespace zandrel
