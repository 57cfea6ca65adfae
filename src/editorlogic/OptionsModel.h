#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "profile/Settings.h"

namespace zandrel {

class Session;

// The Options dialog's ten check boxes, in the order they are filled.
enum class OptionBox {
    LoadLast,
    Validate,
    MinOnRun,
    Hide,
    Grab,
    Activate,
    AutoHide,
    Minimize,
    Close,
    ClickOpen
};
inline constexpr std::size_t kOptionBoxCount = 10;

struct OptionBoxInfo {
    OptionBox box;
    const char* control;  // objectName of the check box
    const char* caption;
    const YesNoSetting* setting;  // the row it stands for
    SettingKind shownBy;          // ticked at opening: YesUnlessFalse or YesIfTrue
    int tab;                      // 1 General, 3 SNESKey9X
};
extern const std::array<OptionBoxInfo, kOptionBoxCount> kOptionBoxes;

inline constexpr int kOptionsTabCount = 5;
extern const std::array<const char*, kOptionsTabCount> kOptionsTabCaptions;

// The three pads' rows of the skin and font-colour settings: 0 SNES Pad 1,
// 1 SNES Pad 2, 2 SideWinder.
inline constexpr int kSkinRows = 3;

// What the Options dialog's controls hold while it is open. The dialog reads
// the settings into it at opening and stores it only on OK.
struct OptionsModel {
    std::array<bool, kOptionBoxCount> ticked{};
    std::array<bool, kOptionBoxCount> enabled{true, true, true, true, true,
                                              true, true, true, true, true};
    // The list text of cmbQB(i) ("" for none of the 14 names) and the
    // caption of the preview button cmdQB1(i).
    std::array<std::string, 4> quickChoice;
    std::array<std::string, 4> quickPreview;
    std::string dosLocation;                   // txtDos
    std::string windowsLocation;               // txtWindows
    std::string dosDriveC;                     // txtDosDriveC: the folder shown as C:
    int padType = 0;                           // 1, 2, 3, or 0 when no option button is selected
    std::array<std::string, kSkinRows> skins;  // txtPad1Color, txtPad2Color, txtSWColor
    std::array<std::uint32_t, kSkinRows> fontColors{};  // pctPad1, pctPad2, pctSide
    int startTab = 1;

    bool Ticked(OptionBox box) const { return ticked[static_cast<std::size_t>(box)]; }
    bool Enabled(OptionBox box) const { return enabled[static_cast<std::size_t>(box)]; }
};

// The dialog's state at opening, from the settings and OptionsStartTab.
OptionsModel OpenOptions(Session& session);

// A check box clicked into a state. chkMinimize and chkClickOpen exclude each
// other: ticking one unticks and disables the other, unticking enables it.
void SetOptionBox(OptionsModel& model, OptionBox box, bool ticked);

// The quick-button lists show the words of the commands' quick-button
// captions (QuickButtonWords, profile/CommandTable.h).
// The list text shown for a stored quick-button caption.
std::string QuickButtonListText(const std::string& caption);
// The caption a list name gives under the stored mode.
std::string QuickButtonCaptionFor(Session& session, const std::string& name);
// A name chosen in cmbQB(index): the preview caption follows it.
void ChooseQuickButton(Session& session, OptionsModel& model, int index, const std::string& name);
// "&Defaults": the four lists and their previews, nothing else.
void QuickButtonDefaults(Session& session, OptionsModel& model);

// OK: stores everything, updates the editor's quick buttons and applies the
// skins and font colours. Cancel does the same at the first start only.
void OptionsOk(Session& session, const OptionsModel& model);
void OptionsCancel(Session& session, const OptionsModel& model);

// The Browse button of drive C:: a folder dialog starting at the folder shown.
// A folder whose name DOSBox cannot mount (a double quote or a control
// character) is refused and the dialog asked again.
void BrowseDosDriveC(Session& session, OptionsModel& model);

// The setup buttons: cmdCircits, cmdSetup, cmdCiruitsSKI, cmdSetupSKI.
enum class SetupFile { DosCircuits, DosSetup, WindowsCircuits, WindowsSetup };
void OpenSetupFile(Session& session, SetupFile file);

// Skins: the files of the Skins folder, what the skin picker leaves in
// SkinChoice, and the caller taking it into a skin text box.
std::vector<std::string> SkinFiles(const Session& session);
void SkinPickerOkay(Session& session, const std::string& selected);
void SkinPickerCancel(Session& session);
void TakeSkinChoice(Session& session, OptionsModel& model, int row);

// A font-colour swatch clicked: the colour dialog, preset to its colour.
void ClickFontSwatch(Session& session, OptionsModel& model, int row);

}  // namespace zandrel
