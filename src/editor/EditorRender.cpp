// The editor window shows the session's state: its controls, the skin, and
// the live view's marks on the pad picture.
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>

#include "dialogs/PadSelectorView.h"
#include "dialogs/PictureButton.h"
#include "dialogs/QtText.h"
#include "editor/Controls.h"
#include "editor/EditorLook.h"
#include "editor/EditorWindow.h"
#include "editor/ProfileListModel.h"
#include "editor/SkinPicture.h"
#include "editorlogic/AccessibleNames.h"
#include "editorlogic/HotSpots.h"
#include "editorlogic/LivePads.h"
#include "editorlogic/RunOptions.h"
#include "editorlogic/Skins.h"
#include "session/Session.h"

namespace zandrel {

void EditorWindow::Render() {
    const EditorState& editor = session_.editor;
    const Profile& profile = session_.profile;

    // The disabled selector is the one of what is shown.
    const PadSelector& pads = editor.pads;
    ShowPadSelector(pads, {cmdSNES_, cmdSW_, cmdSNES2_, cmdSNES1_});

    // Only the enable box of the pad shown is visible, with its label.
    for (Pad pad : kPads) {
        const int i = PadIndex(pad);
        SetVisible(padBoxes_[i], pads.Shows(pad));
        SetVisible(padLabels_[i], pads.Shows(pad));
        padBoxes_[i]->setChecked(session_.PadEnabled(pad));
    }
    for (auto& [spot, button] : hotSpots_) {
        SetVisible(button, HotSpotVisible(editor, *spot));
        if (!markedSpots_.contains(button))
            SetAccessibleText(button, Q(HotSpotAccessibleName(editor, *spot)),
                              Q(HotSpotAccessibleDescription(session_, *spot)));
    }
    RenderLiveMarks();

    for (int i = 0; i < 4; ++i) {
        const QuickButton& state = editor.quickButtons[i];
        QPushButton* button = quickButtons_[i];
        if (button->text() != Q(state.caption)) button->setText(Q(state.caption));
        if (button->toolTip() != Q(state.tooltip)) button->setToolTip(Q(state.tooltip));
        SetAccessibleText(button, Q(state.caption), Q(state.tooltip));
    }

    const bool dos = editor.dosLayout;
    SetVisible(cmdClose_, editor.closeButtonVisible);
    SetVisible(cmdRun_, dos);
    SetVisible(cmdSKI_, !dos);
    SetVisible(chkBat_, dos);
    SetVisible(lblBat_, dos);
    SetVisible(chkAutoProg_, !dos);
    SetVisible(lblAutoProg_, !dos);
    SetVisible(lblXtra_, dos);
    SetVisible(txtXtra_, dos);
    const bool programFields = ProgramFieldsEnabled(session_);
    for (QWidget* field :
         {static_cast<QWidget*>(txtProgName_), static_cast<QWidget*>(lblProggy_),
          static_cast<QWidget*>(lblBrouse_), static_cast<QWidget*>(cmdSelectProg_)})
        field->setEnabled(programFields);
    chkBat_->setChecked(profile.runBat);
    chkAutoProg_->setChecked(profile.autoProg);

    // Only a real difference is written, so the user's typing and cursor stay.
    for (auto [box, text] :
         {std::pair{txtProgName_, &profile.ProgName()}, std::pair{txtXtra_, &profile.Xtra()}}) {
        if (box->text() == Q(*text)) continue;
        const QSignalBlocker block(box);
        box->setText(Q(*text));
    }

    RenderProfileList();
    RenderLabelColors();
    RenderSkin();
    SetVisible(this, editor.editorVisible);
}

void EditorWindow::RenderProfileList() {
    const QSignalBlocker block(cmbConfig_);
    profileModel_->Follow();
    const int selected = session_.editor.profileSelected;
    if (cmbConfig_->currentIndex() != selected) cmbConfig_->setCurrentIndex(selected);
}

void EditorWindow::RenderLabelColors() {
    const QColor color = FromColorNumber(session_.editor.labelColor.value_or(DefaultLabelColor()));
    for (QLabel* label : {lblQuickProfile_, lblProggy_, lblBrouse_, lblXtra_,
                          static_cast<QLabel*>(lblBat_), static_cast<QLabel*>(lblAutoProg_)}) {
        if (label->palette().color(QPalette::Active, QPalette::WindowText) != color)
            SetTextColor(label, color, QPalette::WindowText);
    }
}

void EditorWindow::RenderSkin() {
    const EditorState& editor = session_.editor;
    const QString skin = Q(editor.skinPath);
    if (skin == shownSkin_) return;
    shownSkin_ = skin;
    shownSkinFallback_ = Q(editor.skinFallbackPath);
    // Decoded when next drawn: at start-up the frame goes up meanwhile.
    skinRead_ = false;
    update();
}

const QImage& EditorWindow::ShownSkin() {
    if (skinRead_) return skin_;
    skinRead_ = true;
    // A picture that cannot be decoded falls back to the pad's default skin,
    // then to the black background.
    skin_ = shownSkin_.isEmpty() ? QImage() : ReadSkinPicture(shownSkin_);
    if (skin_.isNull() && !shownSkinFallback_.isEmpty())
        skin_ = ReadSkinPicture(shownSkinFallback_);
    return skin_;
}

void EditorWindow::RenderLiveMarks() {
    // The marks depend on the pad shown, the profile and the pads' state:
    // redrawn on every render while any is shown, and once when the last goes.
    const std::vector<LiveMark> marks = LiveMarks(session_);
    const bool changed = session_.editor.live.revision != shownLiveRevision_;
    if (marks.empty() && markedSpots_.isEmpty() && !changed) return;
    shownLiveRevision_ = session_.editor.live.revision;
    update(QRect(1, 65, 509, 238));
    QSet<QObject*> marked;
    for (const LiveMark& mark : marks)
        for (auto& [spot, button] : hotSpots_)
            if (spot == mark.spot) {
                marked.insert(button);
                const QString name = Q(LiveMarkAccessibleName(session_, mark));
                // A screen reader hears the hot spot's new name as it changes.
                if (button->accessibleName() != name) {
                    button->setAccessibleName(name);
                    QAccessibleEvent event(button, QAccessible::NameChanged);
                    QAccessible::updateAccessibility(&event);
                }
            }
    for (auto& [spot, button] : hotSpots_)
        if (markedSpots_.contains(button) && !marked.contains(button))
            SetAccessibleText(button, Q(HotSpotAccessibleName(session_.editor, *spot)),
                              Q(HotSpotAccessibleDescription(session_, *spot)));
    markedSpots_ = marked;
}

void EditorWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const QImage& skin = ShownSkin();
    if (!skin.isNull()) painter.drawImage(0, 0, skin);
    // A button pressed on the pad: a ring around its hot spot, so the skin's
    // drawing and lettering inside stay seen. Grey on a pad not enabled.
    const std::vector<LiveMark> marks = LiveMarks(session_);
    if (marks.empty()) return;
    painter.setRenderHint(QPainter::Antialiasing);
    for (const LiveMark& mark : marks) {
        const Place& p = mark.spot->place;
        const QRectF ring = QRectF(p.x, p.y, p.width, p.height).adjusted(-1.5, -1.5, 1.5, 1.5);
        painter.setPen(QPen(Qt::black, 5));
        painter.drawRoundedRect(ring, 6, 6);
        painter.setPen(QPen(mark.plays ? QColor(0, 255, 64) : QColor(150, 150, 150), 3));
        painter.drawRoundedRect(ring, 6, 6);
    }
}

}  // namespace zandrel
