/*
 * Stacks two arrow buttons and turns their clicks into one signed Stepped signal. It holds no
 * number and no limits; the owner does the arithmetic.
 */
#include "dialogs/UpDownControl.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace zandrel {

UpDownControl::UpDownControl(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const auto& [name, arrow, step] :
         {std::tuple{"up", Qt::UpArrow, 1}, std::tuple{"down", Qt::DownArrow, -1}}) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setArrowType(arrow);
        // Holding an arrow down repeats clicked, and with it Stepped.
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(16, 11);
        // step is captured by value, because the loop variable is gone when a click arrives.
        connect(button, &QToolButton::clicked, this, [this, step] { emit Stepped(step); });
        layout->addWidget(button);
    }
}

void UpDownControl::SetAccessibleNames(const QString& up, const QString& down) {
    // Finds the arrows by the object names given in the constructor; the two must match, or the
    // pointer is null.
    findChild<QToolButton*>(QStringLiteral("up"))->setAccessibleName(up);
    findChild<QToolButton*>(QStringLiteral("down"))->setAccessibleName(down);
}

}  // namespace zandrel
