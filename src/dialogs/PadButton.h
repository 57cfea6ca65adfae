#pragma once
#include <QPixmap>
#include <QPushButton>

namespace zandrel {

// A pad selector button drawn with its picture: the pressed picture while it
// is held down and while it is disabled (the disabled button is the pad
// shown). Without its pictures it is a plain button with a short text.
class PadButton : public QPushButton {
    Q_OBJECT
  public:
    // picture: a resource such as ":/ui/snes_kind.png"; the pressed picture
    // is the same name with "_pressed" before ".png".
    PadButton(const QString& picture, const QString& fallbackText, QWidget* parent);

    bool HasPictures() const { return !normal_.isNull() && !pressed_.isNull(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap normal_;
    QPixmap pressed_;
};

}  // namespace zandrel
