// The editor window's controls: where each lies, how it looks, what its
// events run.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <utility>

#include "dialogs/PictureButton.h"
#include "editor/Controls.h"
#include "editor/EditorLook.h"
#include "editor/EditorWindow.h"
#include "editor/PadLooks.h"
#include "editor/ProfileCombo.h"
#include "editor/ProfileListModel.h"
#include "editorlogic/HotSpots.h"
#include "editorlogic/PadClicks.h"
#include "editorlogic/QuickButtons.h"
#include "editorlogic/RunOptions.h"
#include "editorlogic/StatusBar.h"
#include "files/ProfileList.h"
#include "profile/PadTable.h"
#include "session/Session.h"

namespace zandrel {

// Creates the row of controls at the top at fixed pixel places and connects them. A click either
// runs a Command or dispatches a step that works on the session. The window is the parent of each
// control and deletes it, so those that nothing touches later stay local pointers; the others are
// kept in members for Render.
void EditorWindow::BuildTopRow() {
    auto* cmdDiags = Named(new WrapButton(QStringLiteral("Set Diaganols"), this), "cmdDiags");
    SetPlace(cmdDiags, 1, 5, 81, 29);
    connect(cmdDiags, &QPushButton::clicked, this, [this] { Run(Command::Diagonals); });

    lblQuickProfile_ = Named(new QLabel(QStringLiteral("Quick Settings:"), this), "lblQuickProfile",
                             QStringLiteral("This my friend is called a label"));
    SetPlace(lblQuickProfile_, 89, 12, 74, 16);
    HelpOnHover(lblQuickProfile_);

    cmbConfig_ = Named(new ProfileCombo(this), "cmbConfig",
                       QStringLiteral("Quick way of selecting profile"));
    SetPlace(cmbConfig_, 161, 9, 185, 21);
    cmbConfig_->setFont(SansSerif(8, true));
    // The drop-down draws only the rows it shows.
    profileModel_ = new ProfileListModel(session_.editor, cmbConfig_);
    // RenderProfileList later calls Follow on this same model and then sets the current index, so
    // the combo holds no entries of its own.
    cmbConfig_->setModel(profileModel_);
    // On Linux a screen reader reads the selected entry as the list's name;
    // the caption names it while the list is empty (and its drop-down).
    cmbConfig_->setAccessibleName(QStringLiteral("Quick Settings"));
    // The caption has no "&", so the buddy brings no shortcut key; it ties the label to the combo
    // box for accessibility.
    lblQuickProfile_->setBuddy(cmbConfig_);
    {
        // Setting a role without a group changes Active, Inactive and Disabled alike, so this box
        // keeps its text colour when disabled, unlike widgets coloured by SetTextColor. Window is
        // taken from the application's palette, apart from the black given to Base and Button.
        QPalette palette = cmbConfig_->palette();
        for (auto role : {QPalette::Base, QPalette::Button}) palette.setColor(role, Qt::black);
        palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
        for (auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
            palette.setColor(role, kTextColor);
        cmbConfig_->setPalette(palette);
    }
    cmbConfig_->installEventFilter(this);  // focus help
    // activated comes only from a choice by the user, even of the entry already selected. Setting
    // the index from code does not send it, so showing a selection never selects the profile
    // again.
    connect(cmbConfig_, &QComboBox::activated, this, [this](int index) {
        Dispatch([this, index] { SelectProfileEntry(session_, index); });
    });

    // Two by two, in the order top left, top right, bottom left, bottom right. The buttons are 81
    // by 33 but start 80 and 32 pixels apart, so neighbours share a one-pixel edge: the first
    // covers x 347 to 427, and the second starts at 427.
    const QPoint corners[4] = {{347, 1}, {427, 1}, {347, 33}, {427, 33}};
    for (int i = 0; i < 4; ++i) {
        // Made without a caption: Render fills in text and tooltip from
        // session_.editor.quickButtons. The index i must mean the same button in both arrays, for
        // the hover help and the click read the session's entry by it.
        auto* button = new WrapButton(this);
        button->setObjectName(QStringLiteral("cmdQB%1").arg(i));
        SetPlace(button, corners[i].x(), corners[i].y(), 81, 33);
        quickButtons_[i] = button;
        OnHover(button, [this, i] { HoverQuickButton(session_.editor, i); });
        connect(button, &QPushButton::clicked, this, [this, i] {
            // The caption at the moment of the click decides.
            if (auto command = QuickButtonCommand(session_.editor.quickButtons[i].caption))
                Run(*command);
        });
    }

    cmdSNES_ =
        Named(new PictureButton(QStringLiteral(":/ui/snes_kind.png"), QStringLiteral("SNES"), this),
              "cmdSNES", QStringLiteral("Click here to select SNES Mode"));
    SetPlace(cmdSNES_, 1, 38, 54, 27);
    cmdSW_ = Named(new PictureButton(QStringLiteral(":/ui/sidewinder_kind.png"),
                                     QStringLiteral("SideWinder"), this),
                   "cmdSW", QStringLiteral("Click here to select SideWinder Mode"));
    SetPlace(cmdSW_, 55, 38, 85, 27);
    // Crossed names: cmdSNES2 selects pad 1 and cmdSNES1 selects pad 2.
    cmdSNES2_ =
        Named(new PictureButton(QStringLiteral(":/ui/snes_pad1.png"), QStringLiteral("1"), this),
              "cmdSNES2", QStringLiteral("Click here to select SNES Pad 1 Mode"));
    SetPlace(cmdSNES2_, 1, 65, 21, 21);
    cmdSNES1_ =
        Named(new PictureButton(QStringLiteral(":/ui/snes_pad2.png"), QStringLiteral("2"), this),
              "cmdSNES1", QStringLiteral("Click here to select SNES Pad 2 Mode"));
    SetPlace(cmdSNES1_, 21, 65, 21, 21);
    // Each selector is paired with the session step it runs, so one loop can connect all four. The
    // handlers copy the function pointer, because this array is gone when the method returns.
    const std::pair<PictureButton*, void (*)(Session&)> selectors[] = {{cmdSNES_, ClickSnesKind},
                                                                       {cmdSW_, ClickSideWinder},
                                                                       {cmdSNES2_, ClickSnesPad1},
                                                                       {cmdSNES1_, ClickSnesPad2}};
    for (auto [button, step] : selectors) {
        HelpOnHover(button);
        connect(button, &QAbstractButton::clicked, this,
                [this, step] { Dispatch([this, step] { step(session_); }); });
    }

    auto* cmdQuick = Named(new WrapButton(QStringLiteral("Quick Set"), this), "cmdQuick",
                           QStringLiteral("Quickly setup the buttons for this profile."));
    cmdQuick->setFont(SansSerif(8, true));
    SetPlace(cmdQuick, 217, 65, 73, 21);
    connect(cmdQuick, &QPushButton::clicked, this, [this] { Run(Command::QuickSet); });

    auto* lblSecret = Named(new QLabel(this), "lblSecret",
                            QStringLiteral("This will be a secret in the future!"));
    // The label has no text, so its tooltip serves as the name a screen reader gives.
    lblSecret->setAccessibleName(lblSecret->toolTip());
    SetPlace(lblSecret, 463, 72, 21, 19);
}

// Creates the two picture frames and, for each pad, an enable box with its label. The frames come
// first because Qt puts later siblings on top: made after the boxes and labels, they would cover
// them and take their clicks. The skin is not drawn by the frames but by the window's paintEvent,
// and shows through them.
void EditorWindow::BuildPadArea() {
    // The loop goes over the addresses of the members, so that each new frame is stored in
    // imgSNES_ or imgSW_ itself.
    for (QFrame** frame : {&imgSNES_, &imgSW_}) {
        *frame = new QFrame(this);
        (*frame)->setFrameShape(QFrame::Box);
        (*frame)->setLineWidth(1);
        // A plain box frame is drawn in the WindowText colour, so this makes the outline grey.
        QPalette palette = (*frame)->palette();
        palette.setColor(QPalette::WindowText, QColor(128, 128, 128));
        (*frame)->setPalette(palette);
        (*frame)->setAccessibleName(QStringLiteral("Pad picture"));
        // RenderLiveMarks repaints this same rectangle when the marks change; the two must be
        // changed together.
        SetPlace(*frame, 1, 65, 509, 238);
        // Moving the mouse from a hot spot to the bare picture brings the default help back.
        OnHover(*frame, [this] { ShowDefaultHelp(session_.editor.status); });
    }
    imgSNES_->setObjectName(QStringLiteral("imgSNES"));
    imgSW_->setObjectName(QStringLiteral("imgSW"));
    // Both frames fill the same place, so one starts hidden.
    imgSW_->hide();

    const QString padTip = QStringLiteral("Click here to enable/disable this pad.");
    for (Pad pad : kPads) {
        // Render finds the box and label of a pad by this same index.
        const int i = PadIndex(pad);
        const PadRow& row = RowOf(pad);
        auto* box = Named(new QCheckBox(this), row.enableBox, padTip);
        auto* label = Named(new ClickLabel(QString::fromLatin1(row.enableCaption), this),
                            row.enableLabel, padTip);
        // The box has no text of its own, since the caption is a separate label with its own font
        // and colour; without this name a screen reader could not tell the pads' boxes apart.
        box->setAccessibleName(QString::fromLatin1(row.enableCaption));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        const PadLook& look = LookOf(pad);
        box->setGeometry(look.box);
        label->setGeometry(look.label);
        label->setFont(
            BoldItalic({QString::fromLatin1(look.family), QString::fromLatin1(look.familyStandIn)},
                       look.points));
        label->setWordWrap(look.wordWrap);
        SetTextColor(label, look.color, QPalette::WindowText);
        padBoxes_[i] = box;
        padLabels_[i] = label;
        HelpOnHover(box);
        HelpOnHover(label);
        // clicked brings the tick as it is after the user's click. It is not sent by setChecked,
        // so Render can set the box from the session without starting another click step.
        connect(box, &QCheckBox::clicked, this, [this, pad](bool ticked) {
            Dispatch([this, pad, ticked] { ClickPadEnable(session_, pad, ticked); });
        });
        // A label has no tick to pass on, so this step gets only the pad and must find the state
        // in the session.
        connect(label, &ClickLabel::clicked, this,
                [this, pad] { Dispatch([this, pad] { ClickPadLabel(session_, pad); }); });
    }
}

// Lays an invisible button over each spot of both pad layouts, once; Render then shows those that
// fit the present state and hides the rest. The window keeps pointers to the table entries, so the
// tables must live as long as it does.
void EditorWindow::BuildHotSpots() {
    for (auto spots : {SnesHotSpots(), SideHotSpots()}) {
        for (const HotSpot& spot : spots) {
            auto* button = Named(new HotSpotButton(this), spot.name);
            SetPlace(button, spot.place.x, spot.place.y, spot.place.width, spot.place.height);
            // The address serves as the spot's identity: RenderLiveMarks finds the button of a
            // mark by comparing it with mark.spot.
            hotSpots_.emplace_back(&spot, button);
            // The handlers copy this pointer; a capture of the loop's reference would not outlast
            // the loop.
            const HotSpot* data = &spot;
            OnHover(button, [this, data] { HoverHotSpot(session_, *data); });
            connect(button, &QAbstractButton::clicked, this, [this, data] {
                // The order matters: the click is dispatched with the spot that was hit before
                // SelectKey runs, as the command itself is given no spot.
                Dispatch([this, data] { ClickHotSpot(session_, *data); });
                Run(Command::SelectKey);
            });
        }
    }
}

// Creates the controls for running, loading and saving. Two sets share the same places: cmdRun_
// and cmdSKI_ have one rectangle, and the batch box and label lie under the auto-run ones. Render
// shows one set and hides the other by dosLayout, so a control added to either set needs its line
// there too.
void EditorWindow::BuildRunFields() {
    cmdClose_ = Named(new WrapButton(QStringLiteral("Close SNESKey 9X"), this), "cmdClose",
                      QStringLiteral("Click her to close SNESKey9X"));
    SetPlace(cmdClose_, 427, 236, 81, 33);
    HelpOnHover(cmdClose_);
    connect(cmdClose_, &QPushButton::clicked, this, [this] { Run(Command::Close9X); });

    cmdRun_ = Named(new WrapButton(QStringLiteral("Run Program"), this), "cmdRun",
                    QStringLiteral("Run the Program"));
    SetPlace(cmdRun_, 427, 268, 81, 33);
    connect(cmdRun_, &QPushButton::clicked, this, [this] { Run(Command::RunDos); });
    cmdSKI_ = Named(new WrapButton(QStringLiteral("Open in SNESKey 9X"), this), "cmdSKI",
                    QStringLiteral("Open the file in SNESKey9x"));
    SetPlace(cmdSKI_, 427, 268, 81, 33);
    connect(cmdSKI_, &QPushButton::clicked, this, [this] { Run(Command::Open9X); });

    chkBat_ = Named(new QCheckBox(this), "chkBat",
                    QStringLiteral("Run the program through a batch file.(May make sound "
                                   "work,if it's not.)"));
    chkBat_->setAccessibleName(QStringLiteral("Run via .BAT"));
    chkBat_->setAccessibleDescription(chkBat_->toolTip());
    SetPlace(chkBat_, 165, 306, 13, 13);
    // The box's own tick is not the record: Render sets it again from profile.runBat.
    connect(chkBat_, &QCheckBox::clicked, this,
            [this](bool ticked) { Dispatch([this, ticked] { ClickBat(session_, ticked); }); });
    lblBat_ = Named(new ClickLabel(QStringLiteral("Run via .BAT"), this), "lblBat");
    SetPlace(lblBat_, 180, 306, 68, 14);
    connect(lblBat_, &ClickLabel::clicked, this,
            [this] { Dispatch([this] { ClickBatLabel(session_); }); });

    chkAutoProg_ = Named(new QCheckBox(this), "chkAutoProg",
                         QStringLiteral("Auto run a program after SNES9X loads."));
    chkAutoProg_->setAccessibleName(QStringLiteral("Auto run a program after SNESKey9X loads."));
    SetPlace(chkAutoProg_, 164, 305, 14, 14);
    connect(chkAutoProg_, &QCheckBox::clicked, this,
            [this](bool ticked) { Dispatch([this, ticked] { ClickAutoProg(session_, ticked); }); });
    lblAutoProg_ =
        Named(new ClickLabel(QStringLiteral("Auto run a program after SNESKey9X loads."), this),
              "lblAutoProg");
    SetPlace(lblAutoProg_, 179, 305, 211, 14);
    connect(lblAutoProg_, &ClickLabel::clicked, this,
            [this] { Dispatch([this] { ClickAutoProgLabel(session_); }); });

    auto* cmdOpen = Named(new WrapButton(QStringLiteral("Load Settings"), this), "cmdOpen",
                          QStringLiteral("Load Some Saved Settings"));
    auto* cmdSave = Named(new WrapButton(QStringLiteral("Save Settings"), this), "cmdSave",
                          QStringLiteral("Save them Settings"));
    SetPlace(cmdOpen, 1, 313, 82, 33);
    SetPlace(cmdSave, 81, 313, 81, 33);
    for (auto* button : {cmdOpen, cmdSave}) {
        button->setFont(SansSerif(9.75, true));
        HelpOnHover(button);
    }
    connect(cmdOpen, &QPushButton::clicked, this, [this] { Run(Command::Open); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { Run(Command::SaveAs); });

    lblProggy_ = Named(new QLabel(QStringLiteral("Program To Run:"), this), "lblProggy",
                       QStringLiteral("Punkarooalisious"));
    lblProggy_->setFont(SansSerif(8, true));
    SetPlace(lblProggy_, 161, 321, 116, 15);
    HelpOnHover(lblProggy_);

    txtProgName_ = Named(new QLineEdit(this), "txtProgName",
                         QStringLiteral("Enter the program name and location"));
    txtProgName_->setFont(SansSerif(8, true));
    SetPlace(txtProgName_, 161, 337, 234, 17);
    HelpOnHover(txtProgName_);
    // textEdited is sent for the user's typing and not for setText, so a text written by Render
    // does not come back as an edit. The profile is updated with each change, without waiting for
    // Enter or for the focus to leave.
    connect(txtProgName_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // The inner capture copies the string, so the step does not depend on the signal's
        // argument, which is a reference.
        Dispatch([this, text] { session_.profile.SetProgName(text.toStdString()); });
    });

    cmdSelectProg_ =
        Named(new PictureButton(QStringLiteral(":/ui/browse.png"), QStringLiteral("..."), this),
              "cmdSelectProg", QStringLiteral("Brouse For the Program"));
    // Replaces the "..." of the button, which says nothing when read aloud.
    cmdSelectProg_->setAccessibleName(QStringLiteral("Browse"));
    // The text box ends at 161 + 234 = 395, so the button, starting at 393, overlaps it by two
    // pixels and lies on top as the later sibling.
    SetPlace(cmdSelectProg_, 393, 336, 21, 17);
    HelpOnHover(cmdSelectProg_);
    connect(cmdSelectProg_, &QAbstractButton::clicked, this,
            [this] { Run(Command::ChooseProgram); });

    lblBrouse_ = Named(new QLabel(QStringLiteral("Browse"), this), "lblBrouse",
                       QStringLiteral("Pookalumptious"));
    SetPlace(lblBrouse_, 413, 338, 40, 18);
    HelpOnHover(lblBrouse_);

    lblXtra_ = Named(new QLabel(QStringLiteral("XTra Commands:"), this), "lblXtra",
                     QStringLiteral("Any extra commands to pass to the program?"));
    SetPlace(lblXtra_, 296, 321, 81, 14);
    HelpOnHover(lblXtra_);
    txtXtra_ =
        Named(new QLineEdit(this), "txtXtra", QStringLiteral("Enter your extra commands here"));
    SetPlace(txtXtra_, 378, 318, 131, 18);
    HelpOnHover(txtXtra_);
    connect(txtXtra_, &QLineEdit::textEdited, this, [this](const QString& text) {
        Dispatch([this, text] { session_.profile.SetXtra(text.toStdString()); });
    });

    // The text boxes are named by their captions.
    txtProgName_->setAccessibleName(QStringLiteral("Program To Run"));
    txtXtra_->setAccessibleName(QStringLiteral("XTra Commands"));
    for (QLineEdit* box : {txtProgName_, txtXtra_}) {
        QPalette palette = box->palette();
        // The frame is drawn from the window colour: keep it visible on black.
        palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
        // Base is set for Disabled too, so that the program box stays black when Render disables
        // it.
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, QPalette::Base, Qt::black);
        box->setPalette(palette);
        // Must follow setPalette: SetTextColor starts from the box's current palette, and setting
        // the local copy afterwards would undo its text colours.
        SetTextColor(box, kTextColor, QPalette::Text);
    }
    // lblQuickProfile_ is created in BuildTopRow, which therefore has to run before this method.
    // The casts give the list one element type, as two of the labels are ClickLabels.
    // RenderLabelColors later colours these same labels.
    for (QLabel* label : {static_cast<QLabel*>(lblBat_), static_cast<QLabel*>(lblAutoProg_),
                          lblQuickProfile_, lblProggy_, lblBrouse_, lblXtra_}) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setAccessibleName(label->text());
    }
}

}  // namespace zandrel
