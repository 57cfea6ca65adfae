/*
 * Lets the user pick one skin file by name and passes the result on through the session, not
 * through a return value. The list is filled once, on construction. Okay and a double click both
 * end in accept, Cancel and Escape in reject, and each calls its logic function before the dialog
 * closes, so the caller finds the result ready after exec.
 */
#include "options/SkinPicker.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "editorlogic/OptionsModel.h"
#include "session/Session.h"

namespace zandrel {

SkinPicker::SkinPicker(Session& session, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      session_(session) {
    setObjectName(QStringLiteral("frmSkin"));
    setWindowTitle(QStringLiteral("Skins"));
    setModal(true);
    setFixedSize(220, 260);

    auto* label = new QLabel(QStringLiteral("Select Skin:"), this);
    label->setObjectName(QStringLiteral("lblSelect"));
    files_ = new QListWidget(this);
    files_->setObjectName(QStringLiteral("flbSkins"));
    files_->setAccessibleName(QStringLiteral("Skins"));
    for (const std::string& name : SkinFiles(session))
        files_->addItem(QString::fromStdString(name));
    connect(files_, &QListWidget::itemDoubleClicked, this, &SkinPicker::accept);

    auto* okay = new QPushButton(QStringLiteral("&Okay"), this);
    okay->setObjectName(QStringLiteral("cmdOkay"));
    okay->setDefault(true);
    connect(okay, &QPushButton::clicked, this, &SkinPicker::accept);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cancel, &QPushButton::clicked, this, &SkinPicker::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(okay);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(files_);
    layout->addLayout(buttons);
}

void SkinPicker::accept() {
    const QListWidgetItem* item = files_->currentItem();
    // An item can be current, holding the keyboard focus, without being selected, so both are
    // checked; otherwise an empty name is passed.
    const bool selected = item != nullptr && item->isSelected();
    SkinPickerOkay(session_, selected ? item->text().toStdString() : std::string());
    QDialog::accept();
}

void SkinPicker::reject() {
    // Runs on Escape too, since QDialog sends that key to reject.
    SkinPickerCancel(session_);
    QDialog::reject();
}

}  // namespace zandrel
