/*
 * Builds the modal options window page by page and keeps it in step with model_, which OpenOptions
 * fills from the session. Most handlers change the model first and then call Render, which copies
 * the model back into the widgets; typed skin text and the pad type skip Render, as the widget
 * already shows them. OK hands the model to OptionsOk, and the usual ways of leaving without OK
 * hand it to OptionsCancel. BackgroundClicked can also close the window with neither call.
 */
#include "options/OptionsDialog.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabWidget>

#include "dialogs/DialogLook.h"
#include "dialogs/QtText.h"
#include "editorlogic/AbuseLock.h"
#include "editorlogic/ProgramLocations.h"
#include "options/OptionsWidgets.h"
#include "options/SkinPicker.h"
#include "profile/CommandTable.h"
#include "profile/PadTable.h"
#include "session/Session.h"

namespace zandrel {
namespace {

// Returns the widget it was given, with its own type, so that creating, naming and placing fit in
// one expression. The widget belongs to the parent it was made with, not to the caller.
template <typename Widget>
Widget* Place(Widget* widget, const char* name, int x, int y, int width, int height) {
    // Some labels are placed with a null name, so Q has to accept a null pointer.
    widget->setObjectName(Q(name));
    widget->setGeometry(x, y, width, height);
    return widget;
}

QLabel* AddLabel(QWidget* page, const char* name, const char* text, int x, int y, int width) {
    return Place(new QLabel(Q(text), page), name, x, y, width, 20);
}

// Each pad's controls on the General page, one row per pad in the pad table's order.
struct PadControls {
    const char* startOption;  // its "Startup Pad Type" option button
    const char* caption;      // beside its skin and beside its font colour
    const char* skinBox;
    const char* skinButton;
    const char* swatch;
    // Names for screen readers, where the dialog shows only a caption or a picture.
    const char* skinName;
    const char* fontColorName;
};
// Indexed by PadIndex for the option buttons and by skin row for the rest, so both have to count
// the pads in the same order.
constexpr PadControls kPadControls[kSkinRows] = {
    {"optSNES1", "Pad 1:", "txtPad1Color", "cmdPad1Color", "pctPad1", "Pad 1 skin",
     "Pad 1 font color"},
    {"optSNES2", "Pad 2:", "txtPad2Color", "cmbPad2Color", "pctPad2", "Pad 2 skin",
     "Pad 2 font color"},
    {"optSW", "SideWinder:", "txtSWColor", "cmdSWColor", "pctSide", "SideWinder skin",
     "SideWinder font color"},
};
constexpr const char* kQuickButtonPlaces[4] = {
    "Top left:", "Top right:", "Bottom left:", "Bottom right:"};
// Names for screen readers, where the dialog shows only the place or a picture.
constexpr const char* kQuickButtonNamesSpoken[4] = {
    "Top left quick button", "Top right quick button", "Bottom left quick button",
    "Bottom right quick button"};

}  // namespace

OptionsDialog::OptionsDialog(Session& session, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      session_(session),
      model_(OpenOptions(session)) {
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Options"));
    setModal(true);
    setFixedSize(540, 340);

    tabs_ = Place(new QTabWidget(this), "tabOptions", 8, 8, 524, 290);
    // The pages are made without a parent; addTab hands them to the tab widget, which then owns
    // them. The order here must match kOptionsTabCaptions, which is read with the same index.
    QWidget* pages[kOptionsTabCount] = {BuildGeneralPage(), BuildSnesKeyPage(),
                                        BuildSnesKey9XPage(), BuildLocationsPage(),
                                        BuildQuickButtonsPage()};
    for (int i = 0; i < kOptionsTabCount; ++i) tabs_->addTab(pages[i], Q(kOptionsTabCaptions[i]));

    auto* ok = Place(new QPushButton(QStringLiteral("OK"), this), "cmdOK", 360, 306, 80, 26);
    ok->setToolTip(QStringLiteral("Save Options and Close"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &OptionsDialog::Ok);
    auto* cancel =
        Place(new QPushButton(QStringLiteral("Cancel"), this), "cmdCancel", 450, 306, 80, 26);
    cancel->setToolTip(QStringLiteral("I didn't like this box anyways"));
    // Escape and the window's close button end in reject() as well, so they do the same as Cancel.
    connect(cancel, &QPushButton::clicked, this, &OptionsDialog::reject);

    // Render reaches for boxes, lists and fields on several pages, so it has to wait until the
    // pages are built.
    Render();
    // startTab counts from 1 and tab indexes from 0, so 1 opens the General page.
    tabs_->setCurrentIndex(model_.startTab - 1);
}

// Makes the check box described by the option's table entry and files it in boxes_ for Render.
// kOptionBoxes is indexed by the enum value, so its entries have to stand in enum order.
QCheckBox* OptionsDialog::AddBox(QWidget* page, OptionBox box) {
    const OptionBoxInfo& info = kOptionBoxes[static_cast<std::size_t>(box)];
    int row = 0;
    // The row is the number of earlier table entries on the same tab, so the table sets the order
    // on the page, not the order of the AddBox calls. With two such entries before it, a box gets
    // row 2 and y = 12 + 2 * 24 = 60.
    for (const OptionBoxInfo& other : kOptionBoxes) {
        if (other.box == box) break;
        row += other.tab == info.tab;
    }
    auto* check =
        Place(new QCheckBox(Q(info.caption), page), info.control, 12, 12 + row * 24, 320, 22);
    // clicked comes from the user, not from setChecked, so the Render call here does not set off
    // the handler again. Render is needed because it also refreshes which boxes are enabled.
    connect(check, &QCheckBox::clicked, this, [this, box](bool ticked) {
        SetOptionBox(model_, box, ticked);
        Render();
    });
    boxes_[static_cast<std::size_t>(box)] = check;
    return check;
}

QWidget* OptionsDialog::BuildGeneralPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("framZandrel"));
    AddBox(page, OptionBox::LoadLast)
        ->setToolTip(QStringLiteral(
            "Automatically load the last used INI or SKI file used, when Zandrel sarts up."));
    AddBox(page, OptionBox::Validate)
        ->setToolTip(QStringLiteral(
            "Validates the settings every time you run or save or load into SNESKey 9X"));
    AddBox(page, OptionBox::MinOnRun);
    AddBox(page, OptionBox::Hide);
    AddBox(page, OptionBox::Grab);

    AddLabel(page, "lblPadType", "Startup Pad Type:", 350, 12, 150);
    auto* group = padTypeGroup_ = new QButtonGroup(page);
    for (Pad pad : kPads) {
        const int i = PadIndex(pad);
        padTypes_[i] = Place(new QRadioButton(Q(RowOf(pad).longName), page),
                             kPadControls[i].startOption, 360, 34 + i * 22, 130, 22);
        // The id is PadNumber, not the array index i, because idClicked passes it straight into
        // model_.padType and Render compares that with PadNumber.
        group->addButton(padTypes_[i], PadNumber(pad));
    }
    connect(group, &QButtonGroup::idClicked, this, [this](int id) { model_.padType = id; });

    AddLabel(page, "lblColor", "Color:", 12, 142, 100);
    AddLabel(page, "lblFontColor", "Font Color:", 350, 142, 120);
    for (int row = 0; row < kSkinRows; ++row) {
        const PadControls& controls = kPadControls[row];
        const int y = 164 + row * 28;
        AddLabel(page, nullptr, controls.caption, 12, y + 1, 78);
        skins_[row] = Place(new QLineEdit(page), controls.skinBox, 92, y, 150, 22);
        skins_[row]->setAccessibleName(Q(controls.skinName));
        // textEdited is sent for typing but not for setText, so Render can fill the box without
        // writing back into the model. row is copied because the handler runs after the loop has
        // ended.
        connect(skins_[row], &QLineEdit::textEdited, this,
                [this, row](const QString& text) { model_.skins[row] = text.toStdString(); });
        auto* picker = Place(new QPushButton(QStringLiteral("..."), page), controls.skinButton, 246,
                             y, 26, 22);
        picker->setToolTip(QStringLiteral("Pick a skin from the Skins folder"));
        picker->setAccessibleName(QStringLiteral("Choose ") + Q(controls.skinName));
        connect(picker, &QPushButton::clicked, this, [this, row] { PickSkin(row); });

        swatches_[row] = Place(new ColorSwatch(page), controls.swatch, 360, y + 2, 24, 18);
        swatches_[row]->setAccessibleName(Q(controls.fontColorName));
        connect(swatches_[row], &ColorSwatch::clicked, this, [this, row] {
            ClickFontSwatch(session_, model_, row);
            Render();
        });
        AddLabel(page, nullptr, controls.caption, 392, y + 1, 110);
    }
    return page;
}

QWidget* OptionsDialog::BuildSnesKeyPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("framSNESKey"));
    AddLabel(page, "lblSnesKeySetup", "Open SNESKey's own setup files:", 12, 14, 300);
    auto* circuits = Place(new QPushButton(QStringLiteral("Setup Circuits.ini"), page),
                           "cmdCircits", 12, 40, 160, 28);
    connect(circuits, &QPushButton::clicked, this,
            [this] { OpenSetupFile(session_, SetupFile::DosCircuits); });
    auto* setup = Place(new QPushButton(QStringLiteral("Setup SnesKey.ini"), page), "cmdSetup", 12,
                        76, 160, 28);
    connect(setup, &QPushButton::clicked, this,
            [this] { OpenSetupFile(session_, SetupFile::DosSetup); });
    return page;
}

QWidget* OptionsDialog::BuildSnesKey9XPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("framSNESKey9X"));
    // AddBox places these by their order in kOptionBoxes, so reordering this list changes only the
    // order of creation, and with it the order the Tab key follows.
    for (OptionBox box : {OptionBox::Activate, OptionBox::AutoHide, OptionBox::Minimize,
                          OptionBox::Close, OptionBox::ClickOpen})
        AddBox(page, box);
    AddLabel(page, "lblFixes", "(Fixes CPU Usage Problem)", 32, 130, 240);
    auto* circuits = Place(new QPushButton(QStringLiteral("Setup Circuits.ini"), page),
                           "cmdCiruitsSKI", 350, 12, 160, 28);
    connect(circuits, &QPushButton::clicked, this,
            [this] { OpenSetupFile(session_, SetupFile::WindowsCircuits); });
    auto* setup = Place(new QPushButton(QStringLiteral("Setup SnesKey.ski"), page), "cmdSetupSKI",
                        350, 48, 160, 28);
    connect(setup, &QPushButton::clicked, this,
            [this] { OpenSetupFile(session_, SetupFile::WindowsSetup); });
    return page;
}

QWidget* OptionsDialog::BuildLocationsPage() {
    // BackgroundPage is used here for its backgroundClicked signal, which the dialog's
    // BackgroundClicked answers and which can close the window.
    auto* page = new BackgroundPage;
    page->setObjectName(QStringLiteral("framLocations"));
    connect(page, &BackgroundPage::backgroundClicked, this, &OptionsDialog::BackgroundClicked);

    struct Row {
        const char *label, *caption, *labelTip, *text, *textTip, *button, *buttonTip;
        ProgramKind kind;
        const char *own, *ownCaption, *ownTip;
    };
    const Row rows[2] = {
        {"lblDos", "SNESKey Dos:", "SNESKey for Dos Location", "txtDos", "SNESKEY.EXE file",
         "cmdBrouse1", "Locate SNESKEY.EXE file", ProgramKind::Dos, "cmdOwnDos",
         "Use Zandrel's own SNESKey", "Zandrel's SNESKey for Linux: maps USB pads to keys"},
        {"lblWindows", "SNESKey 9X:", "SNESKey for Windows Location", "txtWindows",
         "SNESKEY9X.EXE file", "cmdBrouse2", "Locate SNESKEY9X.EXE file", ProgramKind::Windows,
         "cmdOwnWindows", "Use Zandrel's own SNESKey9X",
         "Zandrel's SNESKey9X for Linux: maps USB pads to keys, in a window"},
    };
    // Row i starts at y = 16 + 60 * i, with its second button 28 further down; the drive C row
    // after the loop starts at 16 + 120 + 8 = 144.
    for (int i = 0; i < 2; ++i) {
        const Row& row = rows[i];
        const int y = 16 + i * 60;
        AddLabel(page, row.label, row.caption, 12, y + 2, 86)->setToolTip(Q(row.labelTip));
        auto* text = Place(new QLineEdit(page), row.text, 100, y, 320, 24);
        text->setReadOnly(true);
        text->setToolTip(Q(row.textTip));
        text->setAccessibleName(Q(row.caption).chopped(1));  // without the colon
        (i == 0 ? txtDos_ : txtWindows_) = text;
        auto* browse =
            Place(new QPushButton(QStringLiteral("Browse"), page), row.button, 428, y, 80, 24);
        browse->setToolTip(Q(row.buttonTip));
        // The handlers copy this, because row refers to a local array that is gone when they run.
        const ProgramKind kind = row.kind;
        connect(browse, &QPushButton::clicked, this, [this, kind] {
            std::string& location =
                kind == ProgramKind::Dos ? model_.dosLocation : model_.windowsLocation;
            // The old location goes in and the returned text replaces it without a check, whatever
            // the user did in between.
            location = BrowseProgramLocation(session_, kind, location);
            Render();
        });
        auto* own = Place(new QPushButton(Q(row.ownCaption), page), row.own, 100, y + 28, 220, 24);
        own->setToolTip(Q(row.ownTip));
        connect(own, &QPushButton::clicked, this, [this, kind] {
            std::string& location =
                kind == ProgramKind::Dos ? model_.dosLocation : model_.windowsLocation;
            location = ChooseBuiltInCompanion(session_, kind, location);
            Render();
        });
    }

    // DOS programs run inside DOSBox: the folder it shows as drive C:.
    const int y = 16 + 2 * 60 + 8;
    AddLabel(page, "lblDosDriveC", "DOS Drive C:", 12, y + 2, 86)
        ->setToolTip(QStringLiteral("The folder DOS programs see as drive C:"));
    txtDosDriveC_ = Place(new QLineEdit(page), "txtDosDriveC", 100, y, 320, 24);
    txtDosDriveC_->setReadOnly(true);
    txtDosDriveC_->setToolTip(QStringLiteral("Folder shown as drive C: in DOSBox"));
    txtDosDriveC_->setAccessibleName(QStringLiteral("DOS Drive C"));
    auto* browse =
        Place(new QPushButton(QStringLiteral("Browse"), page), "cmdBrouseC", 428, y, 80, 24);
    browse->setToolTip(QStringLiteral("Choose the folder for drive C:"));
    connect(browse, &QPushButton::clicked, this, [this] {
        BrowseDosDriveC(session_, model_);
        Render();
    });
    // Two lines under the box, from their top: a centred label of one line's
    // height would clip both.
    auto* drives = Place(new QLabel(QStringLiteral("In DOSBox, D: is Zandrel's own folder, and "
                                                   "SNESKey's folder is E: when it is not "
                                                   "inside C:."),
                                    page),
                         "lblDosDrives", 100, y + 30, 408, 36);
    drives->setWordWrap(true);
    drives->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return page;
}

QWidget* OptionsDialog::BuildQuickButtonsPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("framQB"));
    auto* thanks = AddLabel(page, "lblThanks",
                            "Thanks for using Zandrel! Choose what each of the four quick buttons "
                            "on the editor does.",
                            12, 8, 496);
    thanks->setWordWrap(true);
    thanks->setFixedHeight(34);
    for (int i = 0; i < 4; ++i) {
        const int y = 52 + i * 32;
        QLabel* place = AddLabel(page, nullptr, kQuickButtonPlaces[i], 12, y + 2, 84);
        const std::string listName = "cmbQB" + std::to_string(i);
        lists_[i] = Place(new QComboBox(page), listName.c_str(), 98, y, 150, 24);
        // The list holds the words in the order of QuickButtonWords(), which is what lets the
        // handler below turn the item number back into a word.
        for (const char* name : QuickButtonWords()) lists_[i]->addItem(Q(name));
        // A screen reader reads the choice as the list's name, and the caption
        // where nothing is chosen.
        place->setBuddy(lists_[i]);
        lists_[i]->setAccessibleName(Q(kQuickButtonNamesSpoken[i]));
        lists_[i]->view()->setAccessibleName(lists_[i]->accessibleName());
        connect(lists_[i], &QComboBox::activated, this, [this, i](int item) {
            ChooseQuickButton(session_, model_, i, QuickButtonWords()[item]);
            Render();
        });
        // Two by two, like the editor's quick buttons.
        const std::string previewName = "cmdQB1" + std::to_string(i);
        // i % 2 is the column and i / 2 the row: preview 3 lands at x = 320 + 92 = 412 and y = 58
        // + 46 = 104, the bottom right.
        previews_[i] = Place(new QPushButton(page), previewName.c_str(), 320 + (i % 2) * 92,
                             58 + (i / 2) * 46, 90, 42);
    }
    auto* defaults =
        Place(new QPushButton(QStringLiteral("&Defaults"), page), "cmdDefaults", 12, 190, 90, 26);
    connect(defaults, &QPushButton::clicked, this, [this] {
        QuickButtonDefaults(session_, model_);
        Render();
    });
    return page;
}

// Fills the widgets from the model alone, so a handler can call it without saying what changed.
void OptionsDialog::Render() {
    for (const OptionBoxInfo& info : kOptionBoxes) {
        // Each table entry must have been given to AddBox by one of the pages, or there is no
        // widget to fill here.
        QCheckBox* box = boxes_[static_cast<std::size_t>(info.box)];
        box->setChecked(model_.Ticked(info.box));
        box->setEnabled(model_.Enabled(info.box));
    }
    // An exclusive group cannot untick its last button: lift it while filling.
    padTypeGroup_->setExclusive(false);
    for (Pad pad : kPads) padTypes_[PadIndex(pad)]->setChecked(model_.padType == PadNumber(pad));
    padTypeGroup_->setExclusive(true);
    for (int row = 0; row < kSkinRows; ++row) {
        // setText moves the cursor to the end, so a box that already shows the right text is left
        // alone.
        if (skins_[row]->text() != Q(model_.skins[row])) skins_[row]->setText(Q(model_.skins[row]));
        swatches_[row]->SetColor(model_.fontColors[row]);
    }
    txtDos_->setText(Q(model_.dosLocation));
    txtWindows_->setText(Q(model_.windowsLocation));
    txtDosDriveC_->setText(Q(model_.dosDriveC));
    for (int i = 0; i < 4; ++i) {
        const QSignalBlocker block(lists_[i]);
        // findText gives -1 for a word that is not in the list, and index -1 leaves the list
        // showing no choice. The blocker above keeps the change from sending the list's signals.
        lists_[i]->setCurrentIndex(lists_[i]->findText(Q(model_.quickChoice[i])));
        previews_[i]->setText(Q(model_.quickPreview[i]));
        previews_[i]->setAccessibleName(Q(kQuickButtonNamesSpoken[i]) + QStringLiteral(": ") +
                                        Q(model_.quickPreview[i]));
    }
}

void OptionsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnScreen(this);
}

void OptionsDialog::Ok() {
    // The model is handed over before accept() hides the window. accept() does not pass through
    // reject(), so OptionsCancel is not run.
    OptionsOk(session_, model_);
    accept();
}

void OptionsDialog::reject() {
    // BackgroundClicked sets abused_ when it closes the window; from then on leaving must not run
    // OptionsCancel.
    if (!abused_) OptionsCancel(session_, model_);
    QDialog::reject();
}

void OptionsDialog::PickSkin(int row) {
    SkinPicker picker(session_, this);
    picker.exec();
    // How the picker was closed is not looked at: TakeSkinChoice runs after a cancel too, and it
    // is given the session and the model but not the picker, so the choice has to reach it through
    // the session.
    TakeSkinChoice(session_, model_, row);
    Render();
}

void OptionsDialog::BackgroundClicked() {
    if (!ClickLocationsBackground(session_)) return;
    // Locked: leave without storing anything.
    abused_ = true;
    // Calls the base class directly and so skips the OptionsCancel call in this class's reject().
    QDialog::reject();
}

}  // namespace zandrel
