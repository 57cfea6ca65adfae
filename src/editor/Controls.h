#pragma once
#include <QAbstractButton>
#include <QLabel>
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
