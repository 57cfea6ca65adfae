#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"

namespace zandrel {

// How a setting's text is read. A yes/no setting is stored as "True" or
// "False"; its rule says what any other text, "" for a missing key included,
// counts as.
enum class SettingKind {
    YesIfTrue,       // only "True" is yes
    YesUnlessFalse,  // anything but "False" is yes
    Number,          // a number in text
    Text,
};

// What start-up stores into a key that is empty.
enum class StartupFill {
    Nothing,      // the key stays empty until the Options dialog stores it
    Fixed,        // the default text
    ModeCaption,  // "Dos Mode" when the mode is "Dos", else "9X Mode"
    ProgramFile,  // the program folder + separator + the default text
};

// A yes/no text read by a rule (YesIfTrue or YesUnlessFalse).
bool YesByRule(SettingKind rule, std::string_view text);

struct Setting {
    const char* key;
    SettingKind kind;
    StartupFill fill;
    const char* defaultText;  // "" when there is none
};

// Every key of section "Startup", with the rule its program readers apply and
// what start-up stores when it is empty. (The Options dialog shows some of
// the yes/no keys by a rule of its own: see OptionsModel.)
namespace setting {
using enum SettingKind;
using enum StartupFill;
inline constexpr Setting Mode{keys::Mode, Text, Fixed, "Dos"};
inline constexpr Setting LoadLast{keys::LoadLast, YesIfTrue, Fixed, "True"};
inline constexpr Setting LastLoad{keys::LastLoad, Text, ProgramFile, "Default.ini"};
inline constexpr Setting FirstRun{keys::FirstRun, YesIfTrue, Fixed, "True"};
inline constexpr Setting PadType{keys::PadType, Number, Fixed, "1"};
inline constexpr Setting SNES1Enabled{keys::SNES1Enabled, YesIfTrue, Fixed, "True"};
inline constexpr Setting SNES2Enabled{keys::SNES2Enabled, YesIfTrue, Fixed, "False"};
inline constexpr Setting SWEnabled{keys::SWEnabled, YesIfTrue, Fixed, "False"};
inline constexpr Setting Validate{keys::Validate, YesUnlessFalse, Nothing, ""};
inline constexpr Setting DosLocation{keys::DosLocation, Text, Fixed, ""};
inline constexpr Setting WindowsLocation{keys::WindowsLocation, Text, Fixed, ""};
// "True" or "False" in any letter case, or a number; see MinOnRunIsYes.
inline constexpr Setting MinOnRun{keys::MinOnRun, Text, Nothing, ""};
inline constexpr Setting Activate{keys::Activate, YesIfTrue, Nothing, ""};
inline constexpr Setting ClickOpen{keys::ClickOpen, YesIfTrue, Nothing, ""};
inline constexpr Setting Minimize{keys::Minimize, YesIfTrue, Nothing, ""};
inline constexpr Setting Hide{keys::Hide, YesIfTrue, Nothing, ""};
inline constexpr Setting Grab{keys::Grab, YesIfTrue, Nothing, ""};
inline constexpr Setting CloseS{keys::CloseS, YesIfTrue, Nothing, ""};
inline constexpr Setting Min2Tray{keys::Min2Tray, YesIfTrue, Nothing, ""};
inline constexpr Setting QB[4] = {
    {keys::QB[0], Text, Fixed, "Quick Save"},
    {keys::QB[1], Text, ModeCaption, "Mode"},  // its list name; stored as the caption
    {keys::QB[2], Text, Fixed, "Set Shifts"},
    {keys::QB[3], Text, Fixed, "Validate"},
};
inline constexpr Setting Pad1Color{keys::Pad1Color, Text, Fixed, "SnesGrey.gif"};
inline constexpr Setting Pad2Color{keys::Pad2Color, Text, Fixed, "SnesGrey.gif"};
inline constexpr Setting SideColor{keys::SideColor, Text, Fixed, "SideGrey.gif"};
inline constexpr Setting Pad1FontColor{keys::Pad1FontColor, Number, Fixed, keys::kDefaultFontColor};
inline constexpr Setting Pad2FontColor{keys::Pad2FontColor, Number, Fixed, keys::kDefaultFontColor};
inline constexpr Setting SideFontColor{keys::SideFontColor, Number, Fixed, keys::kDefaultFontColor};
// Stored by the Select Key dialog, not by start-up, when empty.
inline constexpr Setting FontSize{keys::FontSize, Number, Nothing, "18"};
// Written "True" or "false" (this lower-case form is what is written for no).
inline constexpr Setting TabMode{keys::TabMode, YesIfTrue, Nothing, ""};
inline constexpr Setting Abuse{keys::Abuse, YesUnlessFalse, Fixed, "False"};
// The Linux folder of DOS drive C:; empty means ~/dos.
inline constexpr Setting DosDriveC{keys::DosDriveC, Text, Nothing, ""};

inline constexpr std::array<const Setting*, 33> kAll = {
    &Mode,          &LoadLast,     &LastLoad,        &FirstRun,
    &PadType,       &SNES1Enabled, &SNES2Enabled,    &SWEnabled,
    &Validate,      &DosLocation,  &WindowsLocation, &MinOnRun,
    &Activate,      &ClickOpen,    &Minimize,        &Hide,
    &Grab,          &CloseS,       &Min2Tray,        &QB[0],
    &QB[1],         &QB[2],        &QB[3],           &Pad1Color,
    &Pad2Color,     &SideColor,    &Pad1FontColor,   &Pad2FontColor,
    &SideFontColor, &FontSize,     &TabMode,         &Abuse,
    &DosDriveC};
}  // namespace setting

// The editor's mode, the setting "Mode": "Dos" or "9X". Start-up leaves one of
// the two stored; any other text (a settings file edited by hand while Zandrel
// runs) reads as Other, which each rule treats as the text would compare.
enum class Mode { Dos, NineX, Other };
// "Dos" or "9X" (Other is never stored).
const char* ModeText(Mode mode);
// The mode's default profile in the program folder: "Default.ini" in DOS
// mode, "Default.ski" in any other.
const char* DefaultProfileName(Mode mode);

// Typed access to the store. Nothing is cached: every call reads the store, so
// a value written by one window is seen at once by the others.
class Settings {
  public:
    explicit Settings(SettingsStore& store) : store_(store) {}

    std::string Text(const Setting& setting) const { return store_.Read(setting.key); }
    // A yes/no setting by its rule.
    bool Yes(const Setting& setting) const;
    void Write(const Setting& setting, const std::string& text) { store_.Write(setting.key, text); }
    // Stores "True" or "False".
    void WriteYes(const Setting& setting, bool yes) { Write(setting, yes ? "True" : "False"); }

    Mode StoredMode() const;
    void StoreMode(Mode mode) { Write(setting::Mode, ModeText(mode)); }

    // Stores the start-up default of every empty key that start-up fills;
    // programFile gives the path of a file in the program folder.
    void StoreStartupDefaults(const std::function<std::string(std::string_view)>& programFile);

  private:
    SettingsStore& store_;
};

}  // namespace zandrel
