// The dialogs the commands open through the user interface.
#include "about/AboutWindows.h"
#include "dialogs/EditDialogs.h"
#include "dialogs/PadSetupDialog.h"
#include "dialogs/SelectKeyDialog.h"
#include "editor/FrameWindow.h"
#include "editor/SkinPicture.h"
#include "options/OptionsWindows.h"
#include "session/Session.h"

namespace zandrel {

void FrameWindow::ShowOptionsDialog() {
    // The qualifier is needed here: inside the class the plain name finds this member, which takes
    // no arguments and hides the free function.
    zandrel::ShowOptionsDialog(session_, this);
}

void FrameWindow::ShowSelectKeyDialog() {
    zandrel::ShowSelectKeyDialog(session_, this);
}

void FrameWindow::ShowQuickSetDialog() {
    zandrel::ShowQuickSetDialog(session_, this);
}

void FrameWindow::ShowDiagonalsDialog() {
    // The callback opens key selection with the frame, not the diagonals dialog, as its parent
    // argument.
    zandrel::ShowDiagonalsDialog(session_, this,
                                 [this] { zandrel::ShowSelectKeyDialog(session_, this); });
}

void FrameWindow::ShowPadSetupDialog() {
    // The frame keeps one pad listener, so registering another replaces it, and an empty one ends
    // the reports.
    zandrel::ShowPadSetupDialog(
        session_,
        {[this](auto listener) { ListenToPads(std::move(listener)); },
         [this] { RestartPadReporter(); },
         [](const std::string& path) { return ReadSkinPicture(QString::fromStdString(path)); }},
        this);
}

void FrameWindow::ShowShiftsDialog(int padIndex) {
    // A negative index turns into a huge unsigned value, so at() throws for -1 just as for one
    // past the end.
    zandrel::ShowShiftsDialog(session_, this, kPads.at(static_cast<std::size_t>(padIndex)));
}

void FrameWindow::ShowAboutBox(bool modal) {
    if (modal)
        ShowAboutModal(session_, this);
    else
        ShowAboutModeless(session_, this);
}

void FrameWindow::ShowAbuseWindow() {
    zandrel::ShowAbuseWindow(session_, this,
                             [this] { zandrel::ShowOptionsDialog(session_, this); });
}

}  // namespace zandrel
