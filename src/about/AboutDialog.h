#pragma once
#include <QDialog>
#include <QPixmap>

namespace zandrel {

class Session;

// The About box frmAbout: name, version, the introduction and change notes,
// over the picture "About.gif" stretched across the window.
class AboutDialog : public QDialog {
    Q_OBJECT
  public:
    AboutDialog(Session& session, QWidget* parent);

    bool hasPicture() const { return !picture_.isNull(); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    QPixmap picture_;
};

}  // namespace zandrel
