// Stands in for SNESKey9X: a window titled "SNESKey9X ...", which records every
// key it receives, opens "About SNESKey9X" on Alt+H then A, minimises on
// Alt+F, Left, N, and ends when asked to close.
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "StandinLog.h"

namespace {

// Declared ahead because the two classes need each other: a window refers to the handler, and the
// handler creates the windows.
class KeyHandler;

// A window that hands its keys to the shared handler.
class StandinWindow : public QWidget {
  public:
    StandinWindow(KeyHandler& handler, const QString& title, bool main)
        : handler_(handler), main_(main) {
        setWindowTitle(title);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(title, this));
        resize(320, 160);
    }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override {
        LogRecord({{"event", "close"}, {"window", windowTitle()}});
        QWidget::closeEvent(event);
        // Closing the main window ends the program even while the About window is open; closing
        // the About window leaves it running.
        if (main_) qApp->quit();
    }

  private:
    KeyHandler& handler_;
    bool main_;
};

// Follows the menu keys as a small state machine. Both windows feed the same handler, so a key
// typed in either one moves the same state.
class KeyHandler {
  public:
    void Start() {
        main_ = new StandinWindow(*this, QStringLiteral("SNESKey9X - Default.ski"), true);
        main_->show();
    }

    void Key(QKeyEvent* event) {
        const int key = event->key();
        // A modifier pressed alone is neither recorded nor allowed to reset an open menu.
        if (key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Shift ||
            key == Qt::Key_Meta)
            return;
        // The mask drops other bits such as the keypad's, so Left on the keypad still counts as
        // plain.
        const auto modifiers = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier |
                                                     Qt::ShiftModifier | Qt::MetaModifier);
        const QString name = QKeySequence(QKeyCombination(modifiers, Qt::Key(key)))
                                 .toString(QKeySequence::PortableText);
        LogRecord({{"event", "key"}, {"key", name}, {"text", event->text()}});

        const bool plain = modifiers == Qt::NoModifier;
        if (modifiers == Qt::AltModifier && key == Qt::Key_H) {
            helpMenu_ = true;
            fileMenu_ = 0;
            return;
        }
        if (helpMenu_ && plain && key == Qt::Key_A) OpenAbout();
        // The help menu lasts for one key: Alt+H, A opens the About window, but Alt+H, B, A does
        // not.
        helpMenu_ = false;

        // Alt+F sets 1, Left moves 1 to 2, and N at 2 minimises and returns to 0. Another key on
        // the way falls to the last branch and the sequence must start again.
        if (modifiers == Qt::AltModifier && key == Qt::Key_F) {
            fileMenu_ = 1;
        } else if (fileMenu_ == 1 && plain && key == Qt::Key_Left) {
            fileMenu_ = 2;
        } else if (fileMenu_ == 2 && plain && key == Qt::Key_N) {
            fileMenu_ = 0;
            LogRecord({{"event", "minimise"}});
            main_->showMinimized();
        } else {
            fileMenu_ = 0;
        }
    }

  private:
    void OpenAbout() {
        // The window is created once and shown again later; closing it merely hides it, since it
        // is not set to be deleted on close, so the pointer stays valid.
        if (!about_) about_ = new StandinWindow(*this, QStringLiteral("About SNESKey9X"), false);
        about_->show();
        LogRecord({{"event", "about"}});
    }

    StandinWindow* main_ = nullptr;
    StandinWindow* about_ = nullptr;
    bool helpMenu_ = false;
    int fileMenu_ = 0;
};

// Defined down here because it needs the complete KeyHandler. Auto-repeats are dropped, so a held
// key is recorded once.
void StandinWindow::keyPressEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat()) handler_.Key(event);
}

}  // namespace

int main(int argc, char* argv[]) {
    // Logged before QApplication is built, because that removes the options Qt knows from argc and
    // argv, and the record must show the arguments as given.
    LogStart("sneskey9x", argc, argv);
    QApplication app(argc, argv);
    KeyHandler handler;
    handler.Start();
    return app.exec();
}
