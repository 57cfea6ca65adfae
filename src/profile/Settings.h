#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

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

// The table of every key of section "Startup": its name, the rule its program
// readers apply and what start-up stores when it is empty. A key exists only
// as a row of kAll; the named rows below are found in it by their key when
// compiling, so a name that is not a row does not build. (The Options dialog
// shows some of the yes/no keys by a rule of its own: see OptionsModel.)
namespace setting {
using enum SettingKind;
using enum StartupFill;

inline constexpr const char* kDefaultFontColor = "&H0000C0C0&";

inline constexpr Setting kAll[] = {
    {"Mode", Text, Fixed, "Dos"},
    {"LoadLast", YesIfTrue, Fixed, "True"},
    {"LastLoad", Text, ProgramFile, "Default.ini"},
    {"FirstRun", YesIfTrue, Fixed, "True"},
    {"PadType", Number, Fixed, "1"},
    {"SNES1Enabled", YesIfTrue, Fixed, "True"},
    {"SNES2Enabled", YesIfTrue, Fixed, "False"},
    {"SWEnabled", YesIfTrue, Fixed, "False"},
    {"Validate", YesUnlessFalse, Nothing, ""},
    {"DosLocation", Text, Fixed, ""},
    {"WindowsLocation", Text, Fixed, ""},
    // "True" or "False" in any letter case, or a number; see MinOnRunIsYes.
    {"MinOnRun", Text, Nothing, ""},
    {"Activate", YesIfTrue, Nothing, ""},
    {"ClickOpen", YesIfTrue, Nothing, ""},
    {"Minimize", YesIfTrue, Nothing, ""},
    {"Hide", YesIfTrue, Nothing, ""},
    {"Grab", YesIfTrue, Nothing, ""},
    {"CloseS", YesIfTrue, Nothing, ""},
    {"Min2Tray", YesIfTrue, Nothing, ""},
    // The four quick buttons, in this order.
    {"QB0", Text, Fixed, "Quick Save"},
    {"QB1", Text, ModeCaption, "Mode"},  // its list name; stored as the caption
    {"QB2", Text, Fixed, "Set Shifts"},
    {"QB3", Text, Fixed, "Validate"},
    {"Pad1Color", Text, Fixed, "SnesGrey.gif"},
    {"Pad2Color", Text, Fixed, "SnesGrey.gif"},
    {"SideColor", Text, Fixed, "SideGrey.gif"},
    {"Pad1FontColor", Number, Fixed, kDefaultFontColor},
    {"Pad2FontColor", Number, Fixed, kDefaultFontColor},
    {"SideFontColor", Number, Fixed, kDefaultFontColor},
    // Stored by the Select Key dialog, not by start-up, when empty.
    {"FontSize", Number, Nothing, "18"},
    // Written "True" or "false" (this lower-case form is what is written for no).
    {"TabMode", YesIfTrue, Nothing, ""},
    {"Abuse", YesUnlessFalse, Fixed, "False"},
    // The Linux folder of DOS drive C:; empty means ~/dos.
    {"DosDriveC", Text, Nothing, ""},
};

// The position of the row named key in kAll; not a constant (so a compile
// error where it is used in one) when there is none.
consteval std::size_t RowIndex(std::string_view key) {
    for (std::size_t i = 0; i < std::size(kAll); ++i)
        if (std::string_view(kAll[i].key) == key) return i;
    throw "no settings row has this key";
}

consteval bool KeysAreUnique() {
    for (std::size_t i = 0; i < std::size(kAll); ++i)
        for (std::size_t j = i + 1; j < std::size(kAll); ++j)
            if (std::string_view(kAll[i].key) == std::string_view(kAll[j].key)) return false;
    return true;
}
static_assert(KeysAreUnique(), "two settings rows have the same key");

inline constexpr const Setting& Mode = kAll[RowIndex("Mode")];
inline constexpr const Setting& LoadLast = kAll[RowIndex("LoadLast")];
inline constexpr const Setting& LastLoad = kAll[RowIndex("LastLoad")];
inline constexpr const Setting& FirstRun = kAll[RowIndex("FirstRun")];
inline constexpr const Setting& PadType = kAll[RowIndex("PadType")];
inline constexpr const Setting& SNES1Enabled = kAll[RowIndex("SNES1Enabled")];
inline constexpr const Setting& SNES2Enabled = kAll[RowIndex("SNES2Enabled")];
inline constexpr const Setting& SWEnabled = kAll[RowIndex("SWEnabled")];
inline constexpr const Setting& Validate = kAll[RowIndex("Validate")];
inline constexpr const Setting& DosLocation = kAll[RowIndex("DosLocation")];
inline constexpr const Setting& WindowsLocation = kAll[RowIndex("WindowsLocation")];
inline constexpr const Setting& MinOnRun = kAll[RowIndex("MinOnRun")];
inline constexpr const Setting& Activate = kAll[RowIndex("Activate")];
inline constexpr const Setting& ClickOpen = kAll[RowIndex("ClickOpen")];
inline constexpr const Setting& Minimize = kAll[RowIndex("Minimize")];
inline constexpr const Setting& Hide = kAll[RowIndex("Hide")];
inline constexpr const Setting& Grab = kAll[RowIndex("Grab")];
inline constexpr const Setting& CloseS = kAll[RowIndex("CloseS")];
inline constexpr const Setting& Min2Tray = kAll[RowIndex("Min2Tray")];
// QB[0] to QB[3]: four rows that follow each other in kAll.
inline constexpr std::span<const Setting, 4> QB{&kAll[RowIndex("QB0")], 4};
static_assert(RowIndex("QB1") == RowIndex("QB0") + 1 && RowIndex("QB2") == RowIndex("QB0") + 2 &&
              RowIndex("QB3") == RowIndex("QB0") + 3);
inline constexpr const Setting& Pad1Color = kAll[RowIndex("Pad1Color")];
inline constexpr const Setting& Pad2Color = kAll[RowIndex("Pad2Color")];
inline constexpr const Setting& SideColor = kAll[RowIndex("SideColor")];
inline constexpr const Setting& Pad1FontColor = kAll[RowIndex("Pad1FontColor")];
inline constexpr const Setting& Pad2FontColor = kAll[RowIndex("Pad2FontColor")];
inline constexpr const Setting& SideFontColor = kAll[RowIndex("SideFontColor")];
inline constexpr const Setting& FontSize = kAll[RowIndex("FontSize")];
inline constexpr const Setting& TabMode = kAll[RowIndex("TabMode")];
inline constexpr const Setting& Abuse = kAll[RowIndex("Abuse")];
inline constexpr const Setting& DosDriveC = kAll[RowIndex("DosDriveC")];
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
    // Stores the number in decimal.
    void WriteNumber(const Setting& setting, long long number) {
        Write(setting, std::to_string(number));
    }

    Mode StoredMode() const;
    void StoreMode(Mode mode) { Write(setting::Mode, ModeText(mode)); }

    // Stores the start-up default of every empty key that start-up fills;
    // programFile gives the path of a file in the program folder.
    void StoreStartupDefaults(const std::function<std::string(std::string_view)>& programFile);

  private:
    SettingsStore& store_;
};

}  // namespace zandrel
