/*
 * Gives the settings keys as plain strings, the form in which SettingsStore takes them. They carry
 * no kind or default; the rows of setting::kAll do, under the same spellings. A value saved under
 * one spelling is not found under another: the new key reads as empty until it is written.
 */
#pragma once

namespace zandrel::keys {

// Every key of section "Startup".
inline constexpr const char* Mode = "Mode";
inline constexpr const char* LoadLast = "LoadLast";
inline constexpr const char* LastLoad = "LastLoad";
inline constexpr const char* FirstRun = "FirstRun";
inline constexpr const char* PadType = "PadType";
inline constexpr const char* SNES1Enabled = "SNES1Enabled";
inline constexpr const char* SNES2Enabled = "SNES2Enabled";
inline constexpr const char* SWEnabled = "SWEnabled";
inline constexpr const char* Validate = "Validate";
inline constexpr const char* DosLocation = "DosLocation";
inline constexpr const char* WindowsLocation = "WindowsLocation";
inline constexpr const char* MinOnRun = "MinOnRun";
inline constexpr const char* Activate = "Activate";
inline constexpr const char* ClickOpen = "ClickOpen";
inline constexpr const char* Minimize = "Minimize";
inline constexpr const char* Hide = "Hide";
inline constexpr const char* Grab = "Grab";
inline constexpr const char* CloseS = "CloseS";
inline constexpr const char* Min2Tray = "Min2Tray";
// The index is the digit in the key: QB[2] is "QB2".
inline constexpr const char* QB[4] = {"QB0", "QB1", "QB2", "QB3"};
inline constexpr const char* Pad1Color = "Pad1Color";
inline constexpr const char* Pad2Color = "Pad2Color";
inline constexpr const char* SideColor = "SideColor";
inline constexpr const char* Pad1FontColor = "Pad1FontColor";
inline constexpr const char* Pad2FontColor = "Pad2FontColor";
inline constexpr const char* SideFontColor = "SideFontColor";
inline constexpr const char* FontSize = "FontSize";
inline constexpr const char* TabMode = "TabMode";
inline constexpr const char* Abuse = "Abuse";
// The Linux folder shown as DOS drive C: ("" means ~/dos).
inline constexpr const char* DosDriveC = "DosDriveC";

// A value, not a key: the same text that setting::kAll stores at start-up for the three font
// colours while they are empty.
inline constexpr const char* kDefaultFontColor = "&H0000C0C0&";

}  // namespace zandrel::keys
