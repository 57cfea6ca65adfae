#include <QApplication>
#include <QMainWindow>

// A bare QMainWindow: what any Qt program costs to start. With "--maximized"
// it opens maximised, as Zandrel's frame does, so that both draw the same area.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(510, 355);
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QLatin1String("--maximized"))
        window.showMaximized();
    else
        window.show();
    return app.exec();
}
