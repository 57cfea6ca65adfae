/*
 * Runs the Options dialog modally, blocking until the user closes it.
 */
#include "options/OptionsWindows.h"

#include "options/OptionsDialog.h"

namespace zandrel {

void ShowOptionsDialog(Session& session, QWidget* parent) {
    OptionsDialog dialog(session, parent);
    dialog.exec();
}

}  // namespace zandrel
