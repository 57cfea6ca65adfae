/*
 * Shows one profile's mapping from game pads to keys, and lets the user switch that mapping on and
 * off. The widgets are built once and hold no state of their own: code that changes the profile or
 * the mapping updates the members and then calls Render, which fills in the labels, the table and
 * the menu states again. The first profile opened creates the PadMapping, and later ones are
 * swapped into that same object. Pad changes arrive on another thread and reach Render through a
 * queued call. Closing the window drops the mapping before the event loop ends.
 */
#include "CompanionWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMetaObject>
#include <QPointer>
#include <QTableWidget>
#include <QTime>
#include <algorithm>
#include <cstdio>

#include "AboutWindow.h"
#include "linux/WaylandActivation.h"
#include "mapping/MappedProfile.h"
#include "padinput/KnownPads.h"
#include "profile/PadTable.h"

namespace zandrel::companion {
namespace {}  // namespace

// BuildMenus and BuildView must both run before Render, which uses the actions and labels they
// create without testing them for null.
CompanionWindow::CompanionWindow(MappingOptions options) : options_(std::move(options)) {
    setObjectName(QStringLiteral("frmSNESKey9X"));
    setWindowTitle(QStringLiteral("SNESKey9X"));
    BuildMenus();
    BuildView();
    resize(580, 400);
    Render();
}

CompanionWindow::~CompanionWindow() = default;

void CompanionWindow::BuildMenus() {
    // The window menu comes first, so that Left from File reaches it.
    QMenu* window = menuBar()->addMenu(QStringLiteral("&Window"));
    window->setObjectName(QStringLiteral("mnuWindow"));
    window->addAction(QStringLiteral("Mi&nimize"), this, [this] { Minimize(); });
    window->addSeparator();
    window->addAction(QStringLiteral("&Close"), this, [this] { close(); });

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    file->addAction(QStringLiteral("&Open Profile..."), QKeySequence::Open, this,
                    [this] { ChooseProfile(); });
    file->addSeparator();
    // Exit and Close both go through close(), so that closeEvent drops the mapping whichever is
    // chosen.
    file->addAction(QStringLiteral("E&xit"), this, [this] { close(); });

    QMenu* mapping = menuBar()->addMenu(QStringLiteral("&Mapping"));
    mapping->setObjectName(QStringLiteral("mnuMapping"));
    // Ctrl+E only ever starts the mapping: sent twice, it stays on.
    activate_ = mapping->addAction(QStringLiteral("&Activate"), QKeySequence(Qt::CTRL | Qt::Key_E),
                                   this, [this] { Activate(); });
    deactivate_ =
        mapping->addAction(QStringLiteral("&Deactivate"), QKeySequence(Qt::CTRL | Qt::Key_D), this,
                           [this] { Deactivate(); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->addAction(QStringLiteral("&About SNESKey9X"), this, [this] { ShowAbout(); });
}

void CompanionWindow::BuildView() {
    auto* central = new QWidget(this);
    auto* grid = new QGridLayout(central);
    grid->addWidget(new QLabel(QStringLiteral("Profile:"), central), 0, 0);
    profileLabel_ = new QLabel(central);
    profileLabel_->setObjectName(QStringLiteral("lblProfile"));
    profileLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    profileLabel_->setWordWrap(true);
    grid->addWidget(profileLabel_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Mapping:"), central), 1, 0);
    stateLabel_ = new QLabel(central);
    stateLabel_->setObjectName(QStringLiteral("lblMapping"));
    grid->addWidget(stateLabel_, 1, 1);

    liveLabel_ = new QLabel(central);
    liveLabel_->setObjectName(QStringLiteral("lblLive"));
    grid->addWidget(liveLabel_, 2, 1);

    grid->addWidget(new QLabel(QStringLiteral("Game pads:"), central), 3, 0);
    padCountLabel_ = new QLabel(central);
    padCountLabel_->setObjectName(QStringLiteral("lblPadCount"));
    grid->addWidget(padCountLabel_, 3, 1);

    pads_ = new QTableWidget(3, 3, central);
    pads_->setObjectName(QStringLiteral("tblPads"));
    pads_->setHorizontalHeaderLabels(
        {QStringLiteral("Profile pad"), QStringLiteral("Mapped"), QStringLiteral("Game pad")});
    pads_->verticalHeader()->hide();
    pads_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    pads_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    pads_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    pads_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pads_->setSelectionMode(QAbstractItemView::NoSelection);
    // Tab and the arrows stay with the menus: the table is only looked at.
    pads_->setFocusPolicy(Qt::NoFocus);
    // PadIndex gives the table row here, and in Render it also indexes present_ and the pad
    // statuses, so these must keep the same order and stay within 0 to 2.
    for (Pad pad : kPads)
        pads_->setItem(PadIndex(pad), 0, new QTableWidgetItem(RowOf(pad).longName));
    // Render calls item(row, column)->setText on these cells, and item() is null for a cell that
    // was never given an item.
    for (int row = 0; row < 3; ++row)
        for (int column = 1; column < 3; ++column)
            pads_->setItem(row, column, new QTableWidgetItem);
    pads_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pads_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With both scroll bars off, the table has to take its size from its contents, or rows could
    // be cut off with no way to reach them.
    pads_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    grid->addWidget(pads_, 4, 0, 1, 2);

    problemLabel_ = new QLabel(central);
    problemLabel_->setObjectName(QStringLiteral("lblProblem"));
    problemLabel_->setWordWrap(true);
    problemLabel_->setStyleSheet(QStringLiteral("color: #a00000"));
    grid->addWidget(problemLabel_, 5, 0, 1, 2);
    noteLabel_ = new QLabel(central);
    noteLabel_->setObjectName(QStringLiteral("lblOutputNote"));
    noteLabel_->setWordWrap(true);
    noteLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(noteLabel_, 6, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    // Row 7 holds no widget. It takes the spare height, so that the rows above stay together at
    // the top.
    grid->setRowStretch(7, 1);
    setCentralWidget(central);
}

// Works in two stages: everything that can refuse while a mapping exists comes first, and the
// members change only after that. A refusal therefore leaves the old path, title and present_ as
// they were, and only problem_ is new.
void CompanionWindow::OpenProfile(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const MappedProfile read = ReadMappedProfile(absolute.toStdString());
    std::string refused = read.problem;
    // An empty string means success, both in read.problem and from Replace. Replace is tried only
    // when the profile was read and a mapping already exists.
    if (refused.empty() && mapping_) refused = mapping_->Replace(read.profile, read.present);
    if (!refused.empty()) {
        problem_ = QString::fromStdString(refused);
        Render();
        return;
    }
    // Cleared before StartMapping, which writes its own failure into problem_; clearing it
    // afterwards would lose that message.
    problem_.clear();
    present_ = read.present;
    profilePath_ = absolute;
    setWindowTitle(QStringLiteral("SNESKey9X - ") + QFileInfo(absolute).fileName());
    // If this start fails, the new path and title stay and mapping_ is still null, so the next
    // OpenProfile tries to start again instead of replacing.
    if (!mapping_) StartMapping(read.profile);
    Render();
}

void CompanionWindow::StartMapping(const Profile& profile) {
    std::string error;
    // A copy, so that options_ keeps the values the window was constructed with.
    MappingOptions options = options_;
    options.startActive = false;  // nothing is typed until Ctrl+E
    mapping_ = PadMapping::Start(profile, present_, options, error);
    if (!mapping_) {
        problem_ = QString::fromStdString(error);
        return;
    }
    // Set only when the mapping is created. A profile swapped in later with Replace keeps the
    // first start time, so the window's "since" counts from the first successful start.
    liveSince_ = QTime::currentTime();
    std::fprintf(stderr, "sneskey9x: %s; presses type their keys while the mapping is active.\n",
                 kLiveText);
    // The pad thread only asks; the window reads the pads on its own thread.
    QPointer<CompanionWindow> self(this);
    mapping_->OnPadsChanged([self] {
        // The window is the context object, so Qt runs the inner function on the window's thread
        // and drops the queued call if the window is destroyed first.
        QMetaObject::invokeMethod(
            self,
            [self] {
                if (self) self->Render();
            },
            Qt::QueuedConnection);
    });
}

// These lines add up and stay, whereas problem_ is cleared by the next profile that is accepted.
void CompanionWindow::AddSetupProblem(const QString& problem) {
    setupProblems_ << problem;
    Render();
}

// The result is read back from the mapping after asking, not assumed. It is false when no profile
// is mapped.
bool CompanionWindow::Activate() {
    if (mapping_) mapping_->SetActive(true);
    Render();
    return mapping_ && mapping_->Active();
}

void CompanionWindow::Deactivate() {
    if (mapping_) mapping_->SetActive(false);
    Render();
}

void CompanionWindow::ChooseProfile() {
    const QString chosen = QFileDialog::getOpenFileName(
        this, QStringLiteral("Open Profile"), QFileInfo(profilePath_).absolutePath(),
        QStringLiteral("Profiles (*.ski *.ini *.SKI *.INI);;All files (*)"));
    // A cancelled dialog gives an empty string, and the current profile then stays mapped.
    if (!chosen.isEmpty()) OpenProfile(chosen);
}

void CompanionWindow::ShowAbout() {
    // Made on first use and kept for later calls; HideAbout only hides it, so the pointer stays
    // usable. This window is its parent and deletes it.
    if (!about_) about_ = new AboutWindow(this);
    // Has to be read before show(), after which it would be true in every case. ComeToFront keeps
    // the same order.
    const bool wasVisible = about_->isVisible();
    about_->show();
    about_->raise();
    ActivateShownWindow(about_, wasVisible);
}

bool CompanionWindow::HideAbout() {
    if (!about_ || !about_->isVisible()) return false;
    about_->hide();
    return true;
}

void CompanionWindow::Minimize() {
    minimizeAsked_ = true;
    showMinimized();
}

bool CompanionWindow::Minimized() const {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return minimizeAsked_;
    return isMinimized();
}

// A path that OpenProfile refuses still brings the window forward, where the reason can be read.
void CompanionWindow::ComeToFront(const QString& path) {
    minimizeAsked_ = false;
    if (!path.isEmpty()) OpenProfile(path);
    const bool wasVisible = isVisible();
    showNormal();
    raise();
    ActivateShownWindow(this, wasVisible);
}

// Rebuilds the whole display from the members, so it can be called at any time after construction,
// with or without a mapping, and calling it twice does no harm.
void CompanionWindow::Render() {
    profileLabel_->setText(profilePath_.isEmpty() ? QStringLiteral("(none)") : profilePath_);
    const bool active = mapping_ && mapping_->Active();
    stateLabel_->setText(active     ? QStringLiteral("Active: pad presses type the profile's keys.")
                         : mapping_ ? QStringLiteral("Not active: press Ctrl+E to start mapping.")
                                    : QStringLiteral("Not mapping: no profile is mapped."));
    liveLabel_->setText(mapping_ ? QStringLiteral("%1 (since %2).")
                                       .arg(QString::fromUtf8(kLiveText),
                                            liveSince_.toString(QStringLiteral("HH:mm:ss")))
                                 : QString());
    liveLabel_->setVisible(mapping_ != nullptr);
    activate_->setEnabled(mapping_ != nullptr);
    deactivate_->setEnabled(active);

    std::array<PadStatus, 3> status{};
    if (mapping_) status = mapping_->Pads();
    const auto connected = std::count_if(status.begin(), status.end(),
                                         [](const PadStatus& pad) { return pad.connected; });
    padCountLabel_->setText(connected == 0 ? QStringLiteral("none connected: plug one in.")
                                           : QStringLiteral("%1 connected").arg(connected));
    QStringList unknown;
    for (Pad pad : kPads) {
        const int row = PadIndex(pad);
        // present_ alone is not enough: it is filled in before StartMapping, so after a failed
        // start it can be true with no mapping behind it.
        const bool mapped = present_[row] && mapping_;
        pads_->item(row, 1)->setText(
            mapped ? (active ? QStringLiteral("yes, active") : QStringLiteral("yes, not active"))
                   : QStringLiteral("not in profile"));
        const PadStatus& one = status[row];
        QString device = QStringLiteral("not connected");
        // The text grows in steps: a pad named "Pad" at place "P" that is not known reads "Pad (at
        // P), unknown pad", and its advice goes to the problem label under the profile pad's long
        // name.
        if (one.connected) {
            device = QString::fromStdString(one.name);
            if (!one.place.empty())
                device += QStringLiteral(" (at ") + QString::fromStdString(one.place) + ')';
            if (!one.known) {
                device += QStringLiteral(", unknown pad");
                unknown << QString::fromStdString(std::string(RowOf(pad).longName) + ": " +
                                                  UnknownPadAdvice(one.guid));
            }
        }
        pads_->item(row, 2)->setText(device);
    }

    // Joins a copy, so setupProblems_ itself does not grow with each Render. An empty problem_
    // still counts as an entry: one setup line "a" gives "a" and a newline, which trimmed() cuts
    // back to "a". With nothing to report the result is empty and the label is hidden.
    const QString problems =
        (QStringList(setupProblems_) << unknown << problem_).join('\n').trimmed();
    problemLabel_->setText(problems);
    problemLabel_->setVisible(!problems.isEmpty());
    // Said once, in the window, for as long as the way keys are sent stays so.
    const QString note = mapping_ ? QString::fromStdString(mapping_->OutputNote()) : QString();
    noteLabel_->setText(note);
    noteLabel_->setVisible(!note.isEmpty());
}

void CompanionWindow::closeEvent(QCloseEvent* event) {
    // The window-close message ends the program: the mapping goes first, and
    // with it every key it holds.
    mapping_.reset();
    if (about_) about_->close();
    event->accept();
    QCoreApplication::quit();
}

}  // namespace zandrel::companion
