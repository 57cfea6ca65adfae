/*
 * Runs a command by using its enumeration value as an index into a table of handlers. Dialogs open
 * through session.ui(), while the file, profile and run commands go to functions of other modules.
 * Options and Program Locations share one path, which notes the starting tab and lets the abuse
 * lock decide which window opens.
 */
#include "editorlogic/Commands.h"

#include "editorlogic/Launcher.h"
#include "editorlogic/ModeSwitch.h"
#include "files/FileCommands.h"
#include "files/ProfileList.h"
#include "keys/Validator.h"
#include "profile/Settings.h"
#include "runner/Runner.h"
#include "session/Session.h"

namespace zandrel {
namespace {

// The tab is stored before either window opens, so the choice is not lost when the abuse window
// comes first.
void OpenOptionsOn(Session& session, int tab) {
    session.shared.OptionsStartTab = tab;
    if (session.config().Yes(setting::Abuse))
        session.ui().ShowAbuseWindow();
    else
        session.ui().ShowOptionsDialog();
}

using Handler = void (*)(Session&);

struct CommandHandler {
    Command command;
    // A plain function pointer, so the lambdas in the table cannot capture anything; what they
    // need comes in through the session.
    Handler run;
};

// One handler per command, in the order of the enumeration.
constexpr CommandHandler kHandlers[] = {
    {Command::New, NewProfile},
    {Command::Open, OpenCommand},
    {Command::SaveAs, SaveAsCommand},
    {Command::QuickSave, QuickSaveCommand},
    {Command::CreateLauncher, CreateLauncherCommand},
    {Command::ChooseProgram, ChooseProgramCommand},
    {Command::Run, RunOrOpen},
    {Command::RunDos, RunDos},
    {Command::Open9X, [](Session& session) { OpenIn9X(session); }},
    {Command::Close9X, Close9X},
    {Command::Validate, ValidateCommand},
    {Command::ChangeMode, ModeClick},
    {Command::ProgramLocations, ProgramLocationsCommand},
    {Command::Options, OptionsCommand},
    {Command::PadSetup, [](Session& session) { session.ui().ShowPadSetupDialog(); }},
    {Command::AboutModal, [](Session& session) { session.ui().ShowAboutBox(true); }},
    {Command::AboutModeless, [](Session& session) { session.ui().ShowAboutBox(false); }},
    {Command::QuickSet, [](Session& session) { session.ui().ShowQuickSetDialog(); }},
    {Command::Diagonals, [](Session& session) { session.ui().ShowDiagonalsDialog(); }},
    {Command::ShiftsPad1, [](Session& session) { session.ui().ShowShiftsDialog(0); }},
    {Command::ShiftsShownPad,
     [](Session& session) {
         // The pad is looked up when the command runs, so it follows the editor's current choice.
         session.ui().ShowShiftsDialog(PadIndex(session.editor.pads.ShownPad()));
     }},
    {Command::SelectKey, [](Session& session) { session.ui().ShowSelectKeyDialog(); }},
    {Command::Exit, [](Session& session) { session.ui().CloseFrame(); }},
};

// Checked while compiling, because RunCommand does not search: two swapped rows would start each
// other's handlers. A new command needs its row at the same position as in the enumeration.
static_assert([] {
    if (std::size(kHandlers) != kCommandCount) return false;
    for (std::size_t i = 0; i < kCommandCount; ++i)
        if (static_cast<std::size_t>(kHandlers[i].command) != i) return false;
    return true;
}());

}  // namespace

void RunCommand(Session& session, Command command) {
    // There is no range check here, so the value must be one of the enumerators.
    kHandlers[static_cast<std::size_t>(command)].run(session);
}

void OptionsCommand(Session& session) {
    OpenOptionsOn(session, 1);
}
void ProgramLocationsCommand(Session& session) {
    OpenOptionsOn(session, 4);
}

}  // namespace zandrel
