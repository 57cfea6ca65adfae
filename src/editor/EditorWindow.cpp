#include "editor/EditorWindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <utility>

#include "editor/EditorLook.h"
#include "editor/FrameWindow.h"
#include "editorlogic/StatusBar.h"
#include "session/Session.h"

// The window and its mouse-over help; its controls are built in
// EditorControls.cpp and shown in EditorRender.cpp.
namespace zandrel {

// The build steps must all be done before the two loops at the end, which look up finished
// controls. A listed name that no step creates would hand NoHover a null pointer.
EditorWindow::EditorWindow(Session& session, FrameWindow& frame, QWidget* parent)
    : QWidget(parent), session_(session), frame_(frame) {
    setObjectName(QStringLiteral("frmZandrel"));
    setAccessibleName(QStringLiteral("Zandrel editor"));
    // Children are placed by absolute coordinates, so the window must not change its size.
    setFixedSize(510, 355);
    setFont(SansSerif(8));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    // Without tracking, moves arrive only while a button is held, and mouseMoveEvent could not
    // bring back the default help.
    setMouseTracking(true);

    // Creation order is stacking order: the pad frame lies under the
    // controls and the hot spots on top of everything.
    BuildPadArea();
    BuildTopRow();
    BuildRunFields();
    BuildHotSpots();

    // Controls without mouse-over help leave the status bar as it is, also
    // those that track the pointer for their own look.
    for (const char* name : {"cmdDiags", "cmbConfig", "cmdQuick", "lblSecret", "cmdRun", "cmdSKI",
                             "chkBat", "lblBat", "chkAutoProg", "lblAutoProg"})
        NoHover(findChild<QWidget*>(QString::fromLatin1(name)));
    // Every control has a name for screen readers: its caption, else its tooltip.
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Names set during building win over captions and tooltips. Looking at direct children
        // only leaves out the inner widgets of the combo box.
        if (!control->accessibleName().isEmpty()) continue;
        QString name;
        if (auto* button = qobject_cast<QAbstractButton*>(control)) name = button->text();
        if (auto* label = qobject_cast<QLabel*>(control)) name = label->text();
        // Quick buttons and hot spots have neither caption nor tooltip yet, so this gives them
        // nothing; Render sets theirs.
        control->setAccessibleName(name.isEmpty() ? control->toolTip() : name);
        if (control->accessibleDescription().isEmpty())
            control->setAccessibleDescription(control->toolTip());
    }
}

// Registers the action that eventFilter runs when the pointer moves over the control. Registering
// the same control again replaces its action.
void EditorWindow::OnHover(QWidget* control, std::function<void()> onHover) {
    control->setMouseTracking(true);
    control->installEventFilter(this);
    hover_.insert(control, std::move(onHover));
}

void EditorWindow::NoHover(QWidget* control) {
    // The combo box already has this filter for its focus help. Qt moves a filter that is
    // installed twice and does not call it twice.
    control->installEventFilter(this);
    silent_.insert(control);
}

void EditorWindow::HelpOnHover(QWidget* control) {
    // The tooltip is read at the time of the hover, so a text changed later is the one shown.
    OnHover(control, [this, control] {
        ShowHelpText(session_.editor.status, control->toolTip().toStdString());
    });
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        auto* control = qobject_cast<QWidget*>(watched);
        // Silent controls are tested first, so they would stay silent even with an action in
        // hover_. Swallowing the move matters: one that a control ignores goes up to the window,
        // where mouseMoveEvent would show the default help.
        if (silent_.contains(watched)) return true;
        const auto found = hover_.constFind(watched);
        // Moves on unregistered objects take the normal way.
        if (found == hover_.constEnd() || !control) return QWidget::eventFilter(watched, event);
        // A disabled control counts as the window background under it.
        if (control->isEnabled())
            Dispatch(*found);
        else
            Dispatch([this] { ShowDefaultHelp(session_.editor.status); });
        // Ends the move here for the same reason as above; otherwise the help just shown could be
        // replaced by the default text.
        return true;
    } else if (event->type() == QEvent::FocusIn && watched == cmbConfig_) {
        // Gives keyboard users the help that the mouse does not bring up on this control. The
        // event is then passed on, so the combo box still handles its focus.
        Dispatch(
            [this] { ShowHelpText(session_.editor.status, cmbConfig_->toolTip().toStdString()); });
    }
    return QWidget::eventFilter(watched, event);
}

void EditorWindow::mouseMoveEvent(QMouseEvent* event) {
    // Reached when the pointer is over the window itself, between the controls.
    Dispatch([this] { ShowDefaultHelp(session_.editor.status); });
    event->accept();
}

// The closures from the controls go to the frame through here, and named commands through Run.
// Neither touches a widget, so what the user sees changes through Render.
void EditorWindow::Dispatch(const std::function<void()>& action) {
    frame_.Dispatch(action);
}
void EditorWindow::Run(Command command) {
    frame_.RunCommand(command);
}

}  // namespace zandrel
