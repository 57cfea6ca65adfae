// A window titled "Key Probe" that writes one line per key press and release:
// "down" or "up", the Windows key code, the modifier mask, the X state of the
// event (lock bits included) and the key name, separated by tabs. Output goes
// to the file named by the first argument, else to standard output.
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QWidget>
#include <cstdio>

#include "dialogs/KeyEventCodes.h"
#include "keys/KeyNames.h"
#include "linux/X11NativeKeys.h"

namespace {

class KeyProbe : public QWidget {
  public:
    explicit KeyProbe(QFile& out) : out_(out) {
        setWindowTitle("Key Probe");
        setFocusPolicy(Qt::StrongFocus);
        resize(200, 100);
    }

  protected:
    void keyPressEvent(QKeyEvent* event) override { Write("down", *event); }
    void keyReleaseEvent(QKeyEvent* event) override { Write("up", *event); }
    // Tab must reach the key handlers.
    bool focusNextPrevChild(bool) override { return false; }

  private:
    void Write(const char* kind, const QKeyEvent& event) {
        if (event.isAutoRepeat()) return;
        const zandrel::WindowsKey key = zandrel::WindowsKeyOf(event, native_);
        const std::string name = zandrel::KeyNameOf(key.keyCode, key.shiftMask);
        out_.write(QString("%1\t%2\t%3\t%4\t%5\n")
                       .arg(kind)
                       .arg(key.keyCode)
                       .arg(key.shiftMask)
                       .arg(event.nativeModifiers())
                       .arg(QString::fromStdString(name))
                       .toUtf8());
        out_.flush();
    }
    QFile& out_;
    const zandrel::X11NativeKeys native_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QFile out;
    if (argc > 1) {
        out.setFileName(argv[1]);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
    } else if (!out.open(stdout, QIODevice::WriteOnly)) {
        return 1;
    }
    KeyProbe probe(out);
    probe.show();
    return app.exec();
}
