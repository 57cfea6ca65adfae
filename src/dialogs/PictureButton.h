#pragma once
#include <QAbstractButton>
#include <QPixmap>

namespace zandrel {

// A button drawn with a picture and a pressed picture: the pad selector
// buttons of the editor and of Quick Set, and the editor's browse button. The
// pressed picture also shows while the button is disabled: the disabled pad
// button is the pad shown. Without its picture it draws a standard button
// with the fallback text.
class PictureButton : public QAbstractButton {
    Q_OBJECT
  public:
    // picture: a resource such as ":/ui/snes_kind.png"; the pressed picture
    // is the same name with "_pressed" before ".png" (the picture itself when
    // there is none).
    PictureButton(const QString& picture, const QString& fallbackText, QWidget* parent);

    bool HasPictures() const { return !normal_.isNull() && !pressed_.isNull(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap normal_;
    QPixmap pressed_;
};

}  // namespace zandrel
