#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

// The yardstick for Zandrel's start-up: a window of about the same weight,
// built the plain way. Maximised, a menu bar of 5 menus with 6 items each, a
// toolbar of 11 standard icons, 40 push buttons and 40 labels with text, and a
// message in the status bar.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Comparable"));

    for (int m = 1; m <= 5; ++m) {
        QMenu* menu = window.menuBar()->addMenu(QStringLiteral("Menu &%1").arg(m));
        for (int item = 1; item <= 6; ++item) menu->addAction(QStringLiteral("Item %1").arg(item));
    }

    QToolBar* toolbar = window.addToolBar(QStringLiteral("Toolbar"));
    const QStyle::StandardPixmap icons[11] = {
        QStyle::SP_FileIcon,         QStyle::SP_DialogOpenButton,   QStyle::SP_DialogSaveButton,
        QStyle::SP_DirOpenIcon,      QStyle::SP_MediaPlay,          QStyle::SP_MediaStop,
        QStyle::SP_BrowserReload,    QStyle::SP_FileDialogInfoView, QStyle::SP_MessageBoxQuestion,
        QStyle::SP_DialogHelpButton, QStyle::SP_DialogCloseButton};
    for (int i = 0; i < 11; ++i)
        toolbar->addAction(window.style()->standardIcon(icons[i]),
                           QStringLiteral("Tool %1").arg(i));

    auto* central = new QWidget(&window);
    auto* grid = new QGridLayout(central);
    for (int i = 0; i < 40; ++i) {
        grid->addWidget(new QLabel(QStringLiteral("Label number %1").arg(i + 1), central), i / 4,
                        (i % 4) * 2);
        grid->addWidget(new QPushButton(QStringLiteral("Button %1").arg(i + 1), central), i / 4,
                        (i % 4) * 2 + 1);
    }
    window.setCentralWidget(central);
    window.statusBar()->showMessage(QStringLiteral("Ready"));

    window.showMaximized();
    return app.exec();
}
