#pragma once
#include <QFrame>
#include <QWidget>
#include <cstdint>

namespace zandrel {

// A font-colour swatch: a filled box that reports clicks. The keyboard
// reaches it too (Space or Enter clicks it), and screen readers see a button
// that they can press.
class ColorSwatch : public QFrame {
    Q_OBJECT
  public:
    explicit ColorSwatch(QWidget* parent);
    // 0x00BBGGRR
    void SetColor(std::uint32_t color);

  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// A page that reports clicks on its own background, never on its controls.
class BackgroundPage : public QWidget {
    Q_OBJECT
  public:
    explicit BackgroundPage(QWidget* parent = nullptr);

  signals:
    void backgroundClicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool pressed_ = false;
};

}  // namespace zandrel
