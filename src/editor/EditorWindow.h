#pragma once
#include <QWidget>

namespace zandrel {

class Session;

// The main editor frmZandrel: 510 by 355 pixels, borderless, black, with the
// pad picture as its background. A view over the session's editor state.
class EditorWindow : public QWidget {
    Q_OBJECT
  public:
    EditorWindow(Session& session, QWidget* parent);

    // Shows the session's current state in every control.
    void Render();

  signals:
    // A user action changed the session: the frame re-renders everything.
    void Changed();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Session& session_;
    QString shownSkin_;
    QPixmap skin_;
};

}  // namespace zandrel
