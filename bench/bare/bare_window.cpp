#include <QApplication>
#include <QMainWindow>

// A bare QMainWindow: what any Qt program costs to start.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(510, 355);
    window.show();
    return app.exec();
}
