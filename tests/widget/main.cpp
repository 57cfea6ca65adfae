#include <gtest/gtest.h>

#include <QApplication>

// Widget tests share one QApplication on the offscreen platform.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The pictures live in the static zandrel_gui library.
    Q_INIT_RESOURCE(zandrel_ui);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
