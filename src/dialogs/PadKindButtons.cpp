/*
 * Builds the SNES and SideWinder kind buttons and the two SNES pad buttons as children of the
 * dialog, which thereby owns them, and leaves connecting their clicks to the caller.
 */
#include "dialogs/PadKindButtons.h"

#include <QRect>
#include <QString>

#include "dialogs/PictureButton.h"

namespace zandrel {

PadKindButtons MakePadKindButtons(QWidget* dialog) {
    auto make = [dialog](const char* name, const char* picture, const char* text, const char* tip,
                         QRect place) {
        auto* button =
            new PictureButton(QString::fromLatin1(picture), QString::fromLatin1(text), dialog);
        button->setObjectName(QString::fromLatin1(name));
        button->setToolTip(QString::fromLatin1(tip));
        button->setGeometry(place);
        return button;
    };
    // The entries fill PadKindButtons by position, so they must stay in its field order.
    // Neighbours share a pixel column: SNES covers 0 to 53 and SideWinder starts at 53.
    return {
        make("cmdSNES", ":/ui/snes_kind.png", "SNES", "Click here to select SNES Mode",
             {0, 0, 54, 27}),
        make("cmdSW", ":/ui/sidewinder_kind.png", "SideWinder",
             "Click here to select SideWinder Mode", {53, 0, 85, 27}),
        make("cmdSNES2", ":/ui/snes_pad1.png", "1", "Click here to select SNES Pad 1 Mode",
             {0, 27, 21, 21}),
        make("cmdSNES1", ":/ui/snes_pad2.png", "2", "Click here to select SNES Pad 2 Mode",
             {20, 27, 21, 21}),
    };
}

}  // namespace zandrel
