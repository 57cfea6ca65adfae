/*
 * Copies the pad selector's state onto four buttons: enabled state, screen-reader texts, and
 * whether the two SNES pad buttons show. It can run after every model change, since texts and
 * visibility are set just where they differ.
 */
#include "dialogs/PadSelectorView.h"

#include <QAbstractButton>
#include <tuple>

#include "editorlogic/AccessibleNames.h"
#include "session/PadSelector.h"

namespace zandrel {

void ShowPadSelector(const PadSelector& pads, const PadSelectorButtons& buttons) {
    // The pairing is crossed: snesPad1 follows cmdSNES2Enabled and snesPad2 follows
    // cmdSNES1Enabled.
    const std::tuple<QAbstractButton*, PadSelectorButton, bool> selectors[] = {
        {buttons.snesKind, PadSelectorButton::SnesKind, pads.cmdSNESEnabled()},
        {buttons.sideWinder, PadSelectorButton::SideWinder, pads.cmdSWEnabled()},
        {buttons.snesPad1, PadSelectorButton::SnesPad1, pads.cmdSNES2Enabled()},
        {buttons.snesPad2, PadSelectorButton::SnesPad2, pads.cmdSNES1Enabled()}};
    for (auto [button, selector, enabled] : selectors) {
        button->setEnabled(enabled);
        const QString name = QString::fromStdString(PadSelectorAccessibleName(selector, !enabled));
        if (button->accessibleName() != name) button->setAccessibleName(name);
        if (button->accessibleDescription() != button->toolTip())
            button->setAccessibleDescription(button->toolTip());
    }
    // isHidden() equal to the wanted visibility means the two disagree.
    for (QAbstractButton* button : {buttons.snesPad1, buttons.snesPad2})
        if (button->isHidden() == pads.snesPadButtonsVisible())
            button->setVisible(pads.snesPadButtonsVisible());
}

}  // namespace zandrel
