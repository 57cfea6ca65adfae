/*
 * Walks the user through teaching a pad's inputs: model_ holds the steps and the taught inputs,
 * and the dialog turns clicks and reporter events into calls on it. After a step or an event,
 * Render copies the model's state to the labels and buttons and asks for a repaint, in which
 * paintEvent rings the button asked for. The listener is registered only once the widgets Render
 * uses exist, and the destructor takes it back. Okay and Known Layout close the dialog only if the
 * model reports no fault; Cancel closes it without storing.
 */
#include "dialogs/PadSetupDialog.h"

#include <QAccessible>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "dialogs/DialogLook.h"
#include "dialogs/PadKindButtons.h"
#include "dialogs/PadSelectorView.h"
#include "dialogs/PictureButton.h"
#include "dialogs/QtText.h"
#include "editorlogic/HotSpots.h"
#include "editorlogic/Skins.h"
#include "mapper/CompanionSetup.h"
#include "session/Session.h"

namespace zandrel {
namespace {

// The pad area of the editor's picture (its window's pixels) and where the
// dialog draws it.
constexpr QRect kPadArea(1, 65, 509, 238);
// The picture is 509 pixels wide, leaving 4 at each side of the 517-pixel dialog, and ends at 52 +
// 238 = 290, just above lblTaught_ at 294.
constexpr QPoint kPictureAt(4, 52);

// The hot spot of the pad's button, for the mark.
const HotSpot* SpotOf(Pad pad, std::string_view button) {
    for (const HotSpot& spot : pad == Pad::Side ? SideHotSpots() : SnesHotSpots())
        if (spot.button == button) return &spot;
    return nullptr;
}

}  // namespace

PadSetupDialog::PadSetupDialog(Session& session, PadSetupLink link, QWidget* parent)
    : QDialog(parent),
      session_(session),
      link_(std::move(link)),
      model_(session, CompanionSetupFolder()) {
    setObjectName(QStringLiteral("frmPadSetup"));
    setWindowTitle(QStringLiteral("Pad Setup"));
    setModal(true);
    MakeFixedDialog(this, 517, 384);
    BuildPadButtons();

    lblPrompt_ = new QLabel(this);
    lblPrompt_->setObjectName(QStringLiteral("lblPrompt"));
    lblPrompt_->setGeometry(148, 2, 365, 24);
    lblDevice_ = new QLabel(this);
    lblDevice_->setObjectName(QStringLiteral("lblDevice"));
    lblDevice_->setGeometry(48, 30, 465, 17);
    // The dialog's own paintEvent draws the picture; this widget marks its place and carries the
    // prompt as its accessible name.
    picture_ = new QWidget(this);
    picture_->setObjectName(QStringLiteral("imgPad"));
    picture_->setGeometry(QRect(kPictureAt, kPadArea.size()));
    picture_->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblTaught_ = new QLabel(this);
    lblTaught_->setObjectName(QStringLiteral("lblTaught"));
    lblTaught_->setGeometry(8, 294, 501, 40);
    lblTaught_->setWordWrap(true);
    lblTaught_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    BuildCommandButtons();
    ApplyDialogLook(this);
    // pixelSize() is -1 for a font set in points, so whichever size is in use is enlarged by 1.4:
    // 11 pixels become 77 / 5 = 15. This comes after ApplyDialogLook, which would otherwise have
    // the last word on the label.
    QFont prompt = DialogFont(true);
    if (prompt.pixelSize() > 0)
        prompt.setPixelSize(prompt.pixelSize() * 7 / 5);
    else
        prompt.setPointSizeF(prompt.pointSizeF() * 1.4);
    lblPrompt_->setFont(prompt);
    lblTaught_->setFont(DialogFont(false));

    pads_.Show(session.editor.pads.ShownPad());
    ShowPad(pads_.ShownPad());
    link_.listen([this](const PadReportEvent& event) {
        // Pads coming and going change what the dialog says too.
        model_.Report(event);
        Render();
    });
    CentreOnScreen(this);
}

PadSetupDialog::~PadSetupDialog() {
    // The listener captured this dialog; the empty function ends the reports before the members it
    // uses are gone.
    link_.listen(nullptr);
}

void PadSetupDialog::BuildPadButtons() {
    const PadKindButtons buttons = MakePadKindButtons(this);
    cmdSNES_ = buttons.snes;
    cmdSW_ = buttons.sideWinder;
    cmdSNES2_ = buttons.snes2;
    cmdSNES1_ = buttons.snes1;
    connect(cmdSNES_, &QPushButton::clicked, this, [this] {
        Do([this] {
            pads_.ShowSnesKind();
            ShowPad(pads_.ShownPad());
        });
    });
    connect(cmdSW_, &QPushButton::clicked, this, [this] { Do([this] { ShowPad(Pad::Side); }); });
    connect(cmdSNES2_, &QPushButton::clicked, this,
            [this] { Do([this] { ShowPad(Pad::Snes1); }); });
    connect(cmdSNES1_, &QPushButton::clicked, this,
            [this] { Do([this] { ShowPad(Pad::Snes2); }); });
}

void PadSetupDialog::BuildCommandButtons() {
    auto make = [this](const char* name, const char* caption, QRect place) {
        auto* button = new QPushButton(QString::fromLatin1(caption), this);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(place);
        button->setAutoDefault(false);
        return button;
    };
    cmdOkay_ = make("cmdOkay", "Okay", {4, 342, 81, 33});
    cmdSkip_ = make("cmdSkip", "Skip", {92, 346, 65, 25});
    cmdBack_ = make("cmdBack", "Back", {162, 346, 65, 25});
    cmdClear_ = make("cmdClear", "Clear", {232, 346, 65, 25});
    cmdKnownLayout_ = make("cmdKnownLayout", "Known Layout", {302, 346, 117, 25});
    auto* cancel = make("cmdCancel", "Cancel", {428, 342, 81, 33});
    cmdKnownLayout_->setToolTip(
        QStringLiteral("Forget the layout taught for this pad: it is read as the shipped mappings "
                       "know it"));
    connect(cmdSkip_, &QPushButton::clicked, this, [this] { Do([this] { model_.Skip(); }); });
    connect(cmdBack_, &QPushButton::clicked, this, [this] { Do([this] { model_.Back(); }); });
    connect(cmdClear_, &QPushButton::clicked, this, [this] { Do([this] { model_.Clear(); }); });
    connect(cmdOkay_, &QPushButton::clicked, this, [this] { Finish(model_.Store()); });
    connect(cmdKnownLayout_, &QPushButton::clicked, this,
            [this] { Finish(model_.RestoreKnownLayout()); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Store and RestoreKnownLayout give an empty text on success. A fault is shown and the dialog
// stays open, so the user can go on from there.
void PadSetupDialog::Finish(const std::string& fault) {
    if (!fault.empty()) {
        session_.prompts.Message(fault);
        return;
    }
    // The live view and the next run read the pad as now set up.
    link_.restartReporter();
    accept();
}

template <typename Step>
void PadSetupDialog::Do(Step step) {
    step();
    Render();
}

// Sets the selector and the model to the same pad, as Render shows both. The skin is tried first,
// then the fallback if the skin has no path or can't be read; with neither, skin_ stays null and
// paintEvent draws no picture, only the ring.
void PadSetupDialog::ShowPad(Pad pad) {
    pads_.Show(pad);
    model_.ChoosePad(pad);
    const SkinPaths paths = SkinPathsOf(session_, pad);
    skin_ = paths.skin.empty() ? QImage() : link_.readPicture(paths.skin);
    if (skin_.isNull() && !paths.fallback.empty()) skin_ = link_.readPicture(paths.fallback);
    Render();
}

void PadSetupDialog::Render() {
    ShowPadSelector(pads_, {cmdSNES_, cmdSW_, cmdSNES2_, cmdSNES1_});
    const QString prompt = Q(model_.Prompt());
    // Render also runs for changes elsewhere in the dialog, and only a new prompt may be
    // announced, or a screen reader would repeat the old one.
    if (lblPrompt_->text() != prompt) {
        lblPrompt_->setText(prompt);
        // The prompt is what a screen reader must hear as it changes.
        picture_->setAccessibleName(prompt);
        QAccessibleEvent event(lblPrompt_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    lblDevice_->setText(Q(model_.DeviceText()));
    QStringList taught;
    for (const std::string& button : model_.Walk()) {
        const std::string input = model_.InputOf(button);
        // A no-break space keeps each button beside its input when the line wraps.
        taught << Q(button + ":\u00A0" + (input.empty() ? "-" : input));
    }
    lblTaught_->setText(taught.join(QStringLiteral("   ")));
    const bool teaching = model_.stage() == PadSetupModel::Stage::Teach;
    cmdSkip_->setEnabled(teaching);
    cmdClear_->setEnabled(teaching);
    cmdBack_->setEnabled(model_.stage() != PadSetupModel::Stage::ChoosePad);
    // Both buttons act on a device's setup, so they wait for a device; Okay doesn't wait for the
    // end of the walk.
    cmdOkay_->setEnabled(model_.Device() != nullptr);
    cmdKnownLayout_->setEnabled(model_.Device() != nullptr);
    // The ring is painted by the dialog itself, so a new current button shows only after a
    // repaint.
    update();
}

void PadSetupDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    if (!skin_.isNull()) painter.drawImage(kPictureAt, skin_, kPadArea);
    // The button asked for: the live view's ring, in the dialog's colour.
    const HotSpot* spot = SpotOf(model_.pad(), model_.CurrentButton());
    if (!spot) return;
    painter.setRenderHint(QPainter::Antialiasing);
    // Moves the spot from the editor's pixels to the dialog's, by 4 - 1 = 3 right and 65 - 52 = 13
    // up: one at (101, 165) lands at (104, 152). The ring then grows 1.5 pixels beyond each edge.
    const QRectF ring =
        QRectF(spot->place.x - kPadArea.x() + kPictureAt.x(),
               spot->place.y - kPadArea.y() + kPictureAt.y(), spot->place.width, spot->place.height)
            .adjusted(-1.5, -1.5, 1.5, 1.5);
    // The black stroke, 5 wide under one of 3, leaves a black pixel on both sides, which sets the
    // ring off from a light picture.
    painter.setPen(QPen(Qt::black, 5));
    painter.drawRoundedRect(ring, 6, 6);
    painter.setPen(QPen(kDialogText, 3));
    painter.drawRoundedRect(ring, 6, 6);
}

void ShowPadSetupDialog(Session& session, PadSetupLink link, QWidget* parent) {
    PadSetupDialog dialog(session, std::move(link), parent);
    dialog.exec();
}

}  // namespace zandrel
