#pragma once
#include <QWidget>

namespace zandrel {

// A small up-down control beside a text box: two arrow buttons that ask the
// owner to step the box's number up or down.
class UpDownControl : public QWidget {
    Q_OBJECT
  public:
    explicit UpDownControl(QWidget* parent);
    // What a screen reader calls the two arrows, which show no text.
    void SetAccessibleNames(const QString& up, const QString& down);

  signals:
    void Stepped(int step);  // +1 up, -1 down
};

}  // namespace zandrel
