#pragma once
#include <QDialog>
#include <functional>

#include "editorlogic/AbuseLock.h"

class QPushButton;

namespace zandrel {

class Session;

// The abuse window frmAbuse ("I'M ABUSED"): a sad face and the Beg button.
// Begging long enough lifts the lock; then onUnlock runs (it opens the
// Options dialog) and the window closes.
class AbuseWindow : public QDialog {
    Q_OBJECT
  public:
    AbuseWindow(Session& session, QWidget* parent);

    std::function<void()> onUnlock;
    const AbuseWindowState& state() const { return state_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void BegClicked();
    // Layout units (1/1440 inch) to pixels of this screen.
    int Px(int units) const;
    QRect Px(const Box& box) const;

    Session& session_;
    AbuseWindowState state_;
    QPushButton* beg_ = nullptr;
};

}  // namespace zandrel
