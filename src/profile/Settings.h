#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/SettingsStore.h"

namespace zandrel {

// How a setting's text is read. A yes/no setting is stored as "True" or
// "False"; its rule says what any other text, "" for a missing key included,
// counts as. A number is stored as text and read as the original program
// reads it.
enum class SettingKind {
    YesIfTrue,        // only "True" is yes
    YesUnlessFalse,   // anything but "False" is yes
    YesByConversion,  // "True" or "False" in any letter case, or a number (yes
                      // unless 0); any other text is an error (CommandError)
    ColorNumber,      // decimal, or "&H" hexadecimal digits "&" (0x00BBGGRR)
    LeadingNumber,    // the number the text starts with ("12pt" is 12; none is 0)
    Text,
};

// What start-up stores into a key that is empty.
enum class StartupFill {
    Nothing,      // the key stays empty until the Options dialog stores it
    Fixed,        // the default text
    ModeCaption,  // "Dos Mode" when the mode is "Dos", else "9X Mode"
    ProgramFile,  // the program folder + separator + the default text
};

// A yes/no text read by a yes/no rule; `key` names the setting in the error
// of YesByConversion.
bool YesByRule(SettingKind rule, std::string_view text, std::string_view key = "");
// A colour number as ColorNumber reads it; nothing for any other text or a
// number beyond 0xFFFFFF.
std::optional<std::uint32_t> ParseColorNumber(std::string_view text);

struct Setting {
    const char* key;
    SettingKind kind;
    StartupFill fill;
    const char* defaultText;  // "" when there is none
};

// A row of one type: yes/no, colour, number or text. The named rows are of
// these types, made when compiling, so a row of another kind does not build:
// Settings reads a yes/no row only as yes or no, a text row only as text.
enum class SettingType { YesNo, Color, Number, Text };

constexpr SettingType TypeOf(SettingKind kind) {
    switch (kind) {
        case SettingKind::YesIfTrue:
        case SettingKind::YesUnlessFalse:
        case SettingKind::YesByConversion:
            return SettingType::YesNo;
        case SettingKind::ColorNumber:
            return SettingType::Color;
        case SettingKind::LeadingNumber:
            return SettingType::Number;
        case SettingKind::Text:
            break;
    }
    return SettingType::Text;
}

template <SettingType T>
struct TypedSetting : Setting {
    consteval explicit TypedSetting(const Setting& row) : Setting(row) {
        if (TypeOf(row.kind) != T) throw "this settings row is of another type";
    }
};
using YesNoSetting = TypedSetting<SettingType::YesNo>;
using ColorSetting = TypedSetting<SettingType::Color>;
using NumberSetting = TypedSetting<SettingType::Number>;
using TextSetting = TypedSetting<SettingType::Text>;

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
    {"PadType", Text, Fixed, "1"},  // a pad's number, compared as text
    {"SNES1Enabled", YesIfTrue, Fixed, "True"},
    {"SNES2Enabled", YesIfTrue, Fixed, "False"},
    {"SWEnabled", YesIfTrue, Fixed, "False"},
    {"Validate", YesUnlessFalse, Nothing, ""},
    {"DosLocation", Text, Fixed, ""},
    {"WindowsLocation", Text, Fixed, ""},
    {"MinOnRun", YesByConversion, Nothing, ""},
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
    {"Pad1FontColor", ColorNumber, Fixed, kDefaultFontColor},
    {"Pad2FontColor", ColorNumber, Fixed, kDefaultFontColor},
    {"SideFontColor", ColorNumber, Fixed, kDefaultFontColor},
    // Stored by the Select Key dialog, not by start-up, when empty.
    {"FontSize", LeadingNumber, Nothing, "18"},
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

inline constexpr TextSetting Mode{kAll[RowIndex("Mode")]};
inline constexpr YesNoSetting LoadLast{kAll[RowIndex("LoadLast")]};
inline constexpr TextSetting LastLoad{kAll[RowIndex("LastLoad")]};
inline constexpr YesNoSetting FirstRun{kAll[RowIndex("FirstRun")]};
inline constexpr TextSetting PadType{kAll[RowIndex("PadType")]};
inline constexpr YesNoSetting SNES1Enabled{kAll[RowIndex("SNES1Enabled")]};
inline constexpr YesNoSetting SNES2Enabled{kAll[RowIndex("SNES2Enabled")]};
inline constexpr YesNoSetting SWEnabled{kAll[RowIndex("SWEnabled")]};
inline constexpr YesNoSetting Validate{kAll[RowIndex("Validate")]};
inline constexpr TextSetting DosLocation{kAll[RowIndex("DosLocation")]};
inline constexpr TextSetting WindowsLocation{kAll[RowIndex("WindowsLocation")]};
inline constexpr YesNoSetting MinOnRun{kAll[RowIndex("MinOnRun")]};
inline constexpr YesNoSetting Activate{kAll[RowIndex("Activate")]};
inline constexpr YesNoSetting ClickOpen{kAll[RowIndex("ClickOpen")]};
inline constexpr YesNoSetting Minimize{kAll[RowIndex("Minimize")]};
inline constexpr YesNoSetting Hide{kAll[RowIndex("Hide")]};
inline constexpr YesNoSetting Grab{kAll[RowIndex("Grab")]};
inline constexpr YesNoSetting CloseS{kAll[RowIndex("CloseS")]};
inline constexpr YesNoSetting Min2Tray{kAll[RowIndex("Min2Tray")]};
// The four quick buttons' captions, QB[0] to QB[3].
inline constexpr std::array<TextSetting, 4> QB = {
    TextSetting{kAll[RowIndex("QB0")]}, TextSetting{kAll[RowIndex("QB1")]},
    TextSetting{kAll[RowIndex("QB2")]}, TextSetting{kAll[RowIndex("QB3")]}};
inline constexpr TextSetting Pad1Color{kAll[RowIndex("Pad1Color")]};
inline constexpr TextSetting Pad2Color{kAll[RowIndex("Pad2Color")]};
inline constexpr TextSetting SideColor{kAll[RowIndex("SideColor")]};
inline constexpr ColorSetting Pad1FontColor{kAll[RowIndex("Pad1FontColor")]};
inline constexpr ColorSetting Pad2FontColor{kAll[RowIndex("Pad2FontColor")]};
inline constexpr ColorSetting SideFontColor{kAll[RowIndex("SideFontColor")]};
inline constexpr NumberSetting FontSize{kAll[RowIndex("FontSize")]};
inline constexpr YesNoSetting TabMode{kAll[RowIndex("TabMode")]};
inline constexpr YesNoSetting Abuse{kAll[RowIndex("Abuse")]};
inline constexpr TextSetting DosDriveC{kAll[RowIndex("DosDriveC")]};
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

    std::string Text(const TextSetting& setting) const { return Stored(setting); }
    // A yes/no setting by its rule.
    bool Yes(const YesNoSetting& setting) const;
    // A yes/no setting by another rule, for the Options boxes that show one.
    bool YesBy(SettingKind rule, const YesNoSetting& setting) const;
    // A colour setting; nothing when it holds no colour.
    std::optional<std::uint32_t> Color(const ColorSetting& setting) const;
    // A number setting as the original reads it, and whether it is empty.
    double Number(const NumberSetting& setting) const;
    bool IsEmpty(const Setting& setting) const { return Stored(setting).empty(); }

    void Write(const TextSetting& setting, const std::string& text) { Store(setting, text); }
    // A number as typed.
    void Write(const NumberSetting& setting, const std::string& text) { Store(setting, text); }
    // Stores "True", or noText ("False"; one key writes "false").
    void WriteYes(const YesNoSetting& setting, bool yes, const char* noText = "False") {
        Store(setting, yes ? "True" : noText);
    }
    // Stores the number in decimal.
    void WriteNumber(const ColorSetting& setting, long long number) {
        Store(setting, std::to_string(number));
    }

    Mode StoredMode() const;
    void StoreMode(Mode mode) { Write(setting::Mode, ModeText(mode)); }

    // Stores the start-up default of every empty key that start-up fills;
    // programFile gives the path of a file in the program folder.
    void StoreStartupDefaults(const std::function<std::string(std::string_view)>& programFile);

  private:
    std::string Stored(const Setting& setting) const { return store_.Read(setting.key); }
    void Store(const Setting& setting, const std::string& text) { store_.Write(setting.key, text); }

    SettingsStore& store_;
};

}  // namespace zandrel
