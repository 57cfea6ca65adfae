/*
 * Carries the settings into an OptionsModel, lets the dialog's clicks edit that copy and writes it
 * back as a whole. OpenOptions fills the model, and StoreOptions is the one place that writes it,
 * reached from OptionsOk and, at the first start, from OptionsCancel. After writing, it reloads
 * the quick-button captions, skins and font colours, so the editor follows what was stored. The
 * skin picker hands its result over through SkinChoice in the session's shared state, where an
 * empty string means no choice. Setup files are opened at once, without the model.
 */
#include "editorlogic/OptionsModel.h"

#include <algorithm>
#include <filesystem>

#include "dos/DosWorld.h"
#include "editorlogic/ProgramLocations.h"
#include "editorlogic/QuickButtons.h"
#include "editorlogic/Skins.h"
#include "mapper/CompanionSetup.h"
#include "profile/CommandTable.h"
#include "profile/PadTable.h"
#include "profile/Settings.h"
#include "profile/Text.h"
#include "session/Session.h"

namespace zandrel {

// OpenOptions fills the boxes in this order, so Minimize standing before ClickOpen decides which
// wins when both are stored as yes: Minimize is ticked, and ClickOpen is then disabled and
// skipped.
const std::array<OptionBoxInfo, kOptionBoxCount> kOptionBoxes = {{
    {OptionBox::LoadLast, "chkLoadLast", "Load Last Configuration on Startup", &setting::LoadLast,
     SettingKind::YesUnlessFalse, 1},
    {OptionBox::Validate, "chkValidate", "Validate Keys on Save/Run", &setting::Validate,
     SettingKind::YesUnlessFalse, 1},
    {OptionBox::MinOnRun, "chkMinOnRun", "Minimize Zandrel on Run/Open 9X", &setting::MinOnRun,
     SettingKind::YesIfTrue, 1},
    {OptionBox::Hide, "chkHide", "Minimize Zandrel to Tray Only", &setting::Min2Tray,
     SettingKind::YesUnlessFalse, 1},
    {OptionBox::Grab, "chkGrab", "Return Focus to Zandrel on Open 9X", &setting::Grab,
     SettingKind::YesUnlessFalse, 1},
    {OptionBox::Activate, "chkActivate", "Auto Activate SNESKey 9X", &setting::Activate,
     SettingKind::YesUnlessFalse, 3},
    {OptionBox::AutoHide, "chkAutoHide", "Auto Hide SNESKey 9X", &setting::Hide,
     SettingKind::YesUnlessFalse, 3},
    {OptionBox::Minimize, "chkMinimize", "Auto Minimize SNESKey 9X(Can't Auto Open)",
     &setting::Minimize, SettingKind::YesIfTrue, 3},
    {OptionBox::Close, "chkClose", "Close SNESKey 9X on Exit", &setting::CloseS,
     SettingKind::YesUnlessFalse, 3},
    {OptionBox::ClickOpen, "chkClickOpen", "Auto click About(Can't Auto Minimize)",
     &setting::ClickOpen, SettingKind::YesUnlessFalse, 3},
}};

const std::array<const char*, kOptionsTabCount> kOptionsTabCaptions = {
    "General", "SNESKey", "SNESKey9X", "Program Locations", "4-Quick Buttons"};

namespace {

std::size_t Index(OptionBox box) {
    return static_cast<std::size_t>(box);
}

// The box that chkMinimize or chkClickOpen excludes; the box itself otherwise.
OptionBox Partner(OptionBox box) {
    if (box == OptionBox::Minimize) return OptionBox::ClickOpen;
    if (box == OptionBox::ClickOpen) return OptionBox::Minimize;
    return box;
}

bool IsQuickButtonName(const std::string& text) {
    const auto words = QuickButtonWords();
    return std::find(words.begin(), words.end(), text) != words.end();
}

void StoreOptions(Session& session, const OptionsModel& model) {
    Settings config = session.config();
    for (int i = 0; i < 4; ++i) config.Write(setting::QB[i], model.quickPreview[i]);
    // Must follow the four writes above, since the captions are loaded again from the settings.
    LoadQuickButtonCaptions(session);
    config.Write(setting::DosLocation, model.dosLocation);
    config.Write(setting::WindowsLocation, model.windowsLocation);
    // Only a folder the user chose is stored; the default stays a default.
    if (model.dosDriveC != DosDriveCFolder(session))
        config.Write(setting::DosDriveC, model.dosDriveC);
    // A padType of 0 matches no pad, so nothing is written and the stored pad type stays as it
    // was.
    for (Pad pad : kPads)
        if (PadNumber(pad) == model.padType) config.Write(setting::PadType, RowOf(pad).padType);
    for (const OptionBoxInfo& info : kOptionBoxes)
        config.WriteYes(*info.setting, model.Ticked(info.box));
    for (Pad pad : kPads) config.Write(*RowOf(pad).skin, model.skins[PadIndex(pad)]);
    for (Pad pad : kPads)
        config.WriteNumber(*RowOf(pad).fontColor, model.fontColors[PadIndex(pad)]);
    // The reloads come last because they have to see the skins and colours just written.
    LoadPadSkins(session);
    LoadPadFontColors(session);
}

}  // namespace

OptionsModel OpenOptions(Session& session) {
    Settings config = session.config();
    OptionsModel model;
    for (int i = 0; i < 4; ++i) {
        const std::string caption = config.Text(setting::QB[i]);
        model.quickPreview[i] = caption;
        // The preview keeps the stored caption as it is, while the list needs the word that
        // belongs to it. A caption with no such word leaves the list choice empty but still shows
        // on the preview button.
        const std::string listText = QuickButtonListText(caption);
        // A list that cannot be edited shows only its own names.
        model.quickChoice[i] = IsQuickButtonName(listText) ? listText : "";
    }
    model.dosLocation = config.Text(setting::DosLocation);
    model.windowsLocation = config.Text(setting::WindowsLocation);
    model.dosDriveC = DosDriveCFolder(session);
    const std::string padType = config.Text(setting::PadType);
    // Stays 0 when the stored text is no pad's type, and the dialog then opens with no option
    // button selected.
    model.padType = 0;
    for (Pad pad : kPads)
        if (padType == RowOf(pad).padType) model.padType = PadNumber(pad);
    for (const OptionBoxInfo& info : kOptionBoxes) {
        // A box that an earlier one has excluded stays unticked, so at most one
        // of chkMinimize and chkClickOpen opens ticked.
        if (!model.Enabled(info.box)) continue;
        if (config.YesBy(info.shownBy, *info.setting)) SetOptionBox(model, info.box, true);
    }
    for (Pad pad : kPads) {
        const PadRow& row = RowOf(pad);
        // A colour setting that yields no value falls back to the default label colour, so the
        // swatch has a colour to show.
        model.fontColors[PadIndex(pad)] =
            config.Color(*row.fontColor).value_or(DefaultLabelColor());
        model.skins[PadIndex(pad)] = config.Text(*row.skin);
    }
    // Keeps the tab within 1 to 5: a stored 0 opens tab 1, and 9 opens tab 5.
    model.startTab = std::clamp(session.shared.OptionsStartTab, 1, kOptionsTabCount);
    return model;
}

// Ticking Minimize clears and disables ClickOpen. Unticking Minimize enables ClickOpen again but
// leaves it unticked, as its earlier state is not remembered. A box without a partner changes only
// itself.
void SetOptionBox(OptionsModel& model, OptionBox box, bool ticked) {
    model.ticked[Index(box)] = ticked;
    const OptionBox partner = Partner(box);
    if (partner == box) return;
    if (ticked) model.ticked[Index(partner)] = false;
    model.enabled[Index(partner)] = !ticked;
}

std::string QuickButtonListText(const std::string& caption) {
    const QuickCaption* quick = FindQuickCaption(caption).quick;
    // A caption that belongs to no known word is returned unchanged, so the caller has to check
    // whether the list holds it, as OpenOptions does.
    return quick ? quick->word : caption;
}

std::string QuickButtonCaptionFor(Session& session, const std::string& name) {
    // Any mode but "Dos" counts as 9X, as the mode switch itself treats it.
    const bool dos = session.config().StoredMode() == Mode::Dos;
    const QuickCaption* quick = QuickCaptionOfWord(name, dos);
    // A name that is not a known word becomes the caption itself.
    return quick ? quick->caption : name;
}

void ChooseQuickButton(Session& session, OptionsModel& model, int index, const std::string& name) {
    // An index outside 0 to 3 is ignored, which keeps both arrays within bounds.
    if (index < 0 || index >= 4) return;
    model.quickChoice[index] = name;
    model.quickPreview[index] = QuickButtonCaptionFor(session, name);
}

void QuickButtonDefaults(Session& session, OptionsModel& model) {
    // Each default text is used as a list name, so its preview gets the caption that fits the
    // stored mode. Nothing is stored until OK.
    for (int i = 0; i < 4; ++i) ChooseQuickButton(session, model, i, setting::QB[i].defaultText);
}

void OptionsOk(Session& session, const OptionsModel& model) {
    StoreOptions(session, model);
}

void OptionsCancel(Session& session, const OptionsModel& model) {
    // At the first start the keys that start-up leaves empty must be stored.
    if (session.config().Yes(setting::FirstRun)) StoreOptions(session, model);
}

namespace {

void OpenTextFileOrSay(Session& session, const std::string& path) {
    if (!session.processes.OpenTextFile(path))
        session.prompts.Message("The file \"" + path + "\" could not be opened.");
}

// Zandrel's own companions keep their setup files in one folder of the
// user's configuration; a missing one is created with its commented defaults.
void OpenCompanionSetupFile(Session& session, std::string_view name) {
    std::string error;
    const std::string path = EnsureSetupFile(CompanionSetupFolder(), name, error);
    // An empty path signals failure, and error then holds the text to show.
    if (path.empty()) {
        session.prompts.Message(error);
        return;
    }
    OpenTextFileOrSay(session, path);
}

}  // namespace

void OpenSetupFile(Session& session, SetupFile file) {
    const bool dos = file == SetupFile::DosCircuits || file == SetupFile::DosSetup;
    // The stored location counts here: one just typed into the open dialog has no effect until OK
    // stores it.
    const std::string location =
        session.config().Text(dos ? setting::DosLocation : setting::WindowsLocation);
    if (location.empty()) {
        session.prompts.Message(dos ? "You must first enter the DOS SNESKey location."
                                      "\r\nPlease click Settings then Program Locations."
                                    : "You must first enter the Windows SNESKey9X location."
                                      "\r\nPlease click Settings then Program Locations.");
        return;
    }
    // The two circuits buttons share one file name, so only the two setup values need a case of
    // their own.
    const std::string_view name = file == SetupFile::DosSetup       ? kSnesKeySetupFileName
                                  : file == SetupFile::WindowsSetup ? kSnesKey9xSetupFileName
                                                                    : kCircuitsFileName;
    // A built-in companion leaves here, before the location is cut as a path, because its setup
    // files lie in the configuration folder.
    if (IsBuiltInCompanion(dos ? ProgramKind::Dos : ProgramKind::Windows, location))
        return OpenCompanionSetupFile(session, name);
    // The folder is the location without its program file name.
    const std::size_t nameLength = dos ? 11 : 13;
    // Cuts a fixed number of characters off the end: a DOS location of 30 characters keeps its
    // first 19, and one of 11 or fewer gives an empty folder. The file name is appended directly,
    // so the separator has to remain at the end of the folder.
    const std::string folder =
        location.substr(0, location.size() > nameLength ? location.size() - nameLength : 0);
    OpenTextFileOrSay(session, folder + std::string(name));
}

std::vector<std::string> SkinFiles(const Session& session) {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code passed in, a Skins folder that is missing or cannot be opened gives an
    // empty list instead of an exception.
    for (const auto& entry :
         std::filesystem::directory_iterator(session.ProgramFile("Skins"), error)) {
        const std::string name = entry.path().filename().string();
        // Hidden files are not listed, as a file list does not list them.
        if (name.empty() || name[0] == '.' || !entry.is_regular_file(error)) continue;
        names.push_back(name);
    }
    // Comparing upper-cased copies puts "blue" before "Red", where a plain comparison would put
    // capitals first. Names that differ only in case come in no fixed order.
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return ToUpper(a) < ToUpper(b); });
    return names;
}

void SkinPickerOkay(Session& session, const std::string& selected) {
    session.shared.SkinChoice = selected;
}

void SkinPickerCancel(Session& session) {
    // Clearing drops the choice of an earlier picker, which TakeSkinChoice would otherwise take
    // after a cancel.
    session.shared.SkinChoice.clear();
}

void TakeSkinChoice(Session& session, OptionsModel& model, int row) {
    if (row < 0 || row >= kSkinRows) return;
    // An empty choice leaves the row's skin as it was.
    if (!session.shared.SkinChoice.empty()) model.skins[row] = session.shared.SkinChoice;
}

void ClickFontSwatch(Session& session, OptionsModel& model, int row) {
    if (row < 0 || row >= kSkinRows) return;
    // A dialog closed without a colour leaves the swatch unchanged. The new colour reaches the
    // editor only when the model is stored.
    if (const auto chosen = session.prompts.ChooseColor(model.fontColors[row]))
        model.fontColors[row] = *chosen;
}

void BrowseDosDriveC(Session& session, OptionsModel& model) {
    // Asks until the folder is usable or the user gives up; giving up keeps the folder the model
    // already had.
    while (true) {
        const auto chosen =
            session.prompts.ChooseFolder("Select the folder for DOS drive C:", model.dosDriveC);
        if (!chosen) return;
        const bool usable = std::none_of(chosen->begin(), chosen->end(), [](char c) {
            // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would read as -61
            // and be refused as a control character.
            return c == '"' || (static_cast<unsigned char>(c) < 0x20);
        });
        if (usable) {
            model.dosDriveC = *chosen;
            return;
        }
        session.prompts.Message("DOSBox cannot show \"" + *chosen +
                                "\" as drive C: its name holds a double quote or a control "
                                "character. Choose another folder.");
    }
}

}  // namespace zandrel
