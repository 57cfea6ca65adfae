#pragma once
#include <QAbstractButton>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace zandrel {

// A command button whose caption wraps onto a second line when it does not
// fit, as the editor's narrow quick buttons need.
class WrapButton : public QPushButton {
    Q_OBJECT
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// A button drawn with a picture and a pressed picture. The pressed picture
// also shows while the button is disabled: the disabled pad button is the
// selected one. Without pictures it draws a standard button with `fallback`.
class PictureButton : public QAbstractButton {
    Q_OBJECT
  public:
    PictureButton(const QString& picture, const QString& pressedPicture, const QString& fallback,
                  QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap normal_;
    QPixmap pressed_;
};

// A label that reports a click (press and release of the left button inside).
class ClickLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// An invisible area over a button of the pad picture. It is a button so that
// keyboard and screen-reader users can reach and press it too; it draws only
// a focus rectangle.
class HotSpotButton : public QAbstractButton {
    Q_OBJECT
  public:
    explicit HotSpotButton(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zandrel
