#pragma once
#include <QDialog>

namespace zandrel::companion {

// "About SNESKey9X": a window of its own, not modal, so that whoever opened
// it can find it by its title, hide it or close it.
class AboutWindow : public QDialog {
    Q_OBJECT
  public:
    explicit AboutWindow(QWidget* parent);
};

}  // namespace zandrel::companion
