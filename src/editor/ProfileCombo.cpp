#include "editor/ProfileCombo.h"

#include <QChildEvent>
#include <QListView>
#include <QTimer>

namespace zandrel {

ProfileCombo::ProfileCombo(QWidget* parent) : QComboBox(parent) {}

QSize ProfileCombo::sizeHint() const {
    return size();
}

QSize ProfileCombo::minimumSizeHint() const {
    return size();
}

void ProfileCombo::showPopup() {
    SetUpDropDown();
    QComboBox::showPopup();
}

void ProfileCombo::changeEvent(QEvent* event) {
    // The box hands a new font on to its drop-down and makes the drop-down
    // to do so; one made later takes the box's font as it is then.
    if (event->type() == QEvent::FontChange && !dropDownMade_) {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

void ProfileCombo::childEvent(QChildEvent* event) {
    // The drop-down is the box's only child widget. Whoever made it (a key
    // typed into the box, the wheel, a screen reader), it is set up once the
    // call that made it returns.
    if (event->added() && event->child()->isWidgetType() && !dropDownMade_) {
        dropDownMade_ = true;
        QTimer::singleShot(0, this, [this] { SetUpDropDown(); });
    }
    QComboBox::childEvent(event);
}

void ProfileCombo::SetUpDropDown() {
    QAbstractItemView* rows = view();
    // Rows of one height: a folder of many profiles opens without measuring
    // every entry. A screen reader names the drop-down after the box.
    if (auto* list = qobject_cast<QListView*>(rows)) list->setUniformItemSizes(true);
    rows->setAccessibleName(accessibleName());
}

}  // namespace zandrel
