/*
 * Ends the program with a readable line when Qt raises a fatal message, and copies the name of
 * Qt's X display into DISPLAY. The guard object installs a message handler that exits on a fatal
 * message and stores others in a list. Its destructor puts the former handler back and passes the
 * list to it. The handler is a plain function, so guard and handler share the program name and the
 * list through file-level variables.
 */
#include "linux/QtDisplay.h"

#include <unistd.h>

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

// After Qt's headers: Xlib's macros (Bool, Status) would break them.
#include <X11/Xlib.h>

namespace zandrel {
namespace {

struct HeldMessage {
    QtMsgType type;
    // A copy: the context's pointer need not outlive the handler call.
    std::string category;
    QString text;
};

// One guard at a time, from the program's main thread before any other.
const char* guardedProgram = nullptr;
std::vector<HeldMessage> heldMessages;

void HoldOrExit(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Qt aborts once a handler returns from a fatal message, so this branch must not return.
    if (type == QtFatalMsg) {
        const QString line =
            NoDisplayLine(guardedProgram, std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
                          std::getenv("QT_QPA_PLATFORM"));
        std::fprintf(stderr, "%s\n", qPrintable(line));
        // _exit does not flush stdio's buffers.
        std::fflush(stdout);
        std::fflush(stderr);
        // Nothing is made yet that needs to be taken down.
        ::_exit(1);
    }
    heldMessages.push_back({type, context.category ? context.category : "", text});
}

QString Described(const char* name, const char* value) {
    return value ? QStringLiteral("%1 is \"%2\"")
                       .arg(QLatin1String(name), QString::fromLocal8Bit(value))
                 : QStringLiteral("%1 is not set").arg(QLatin1String(name));
}

}  // namespace

void ShareQtDisplay() {
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display()) return;
    qputenv("DISPLAY", DisplayString(x11->display()));
}

QString NoDisplayLine(const char* program, const char* display, const char* waylandDisplay,
                      const char* platform) {
    QString line = QStringLiteral("%1: ").arg(QLatin1String(program));
    // Only null counts as not set: an empty DISPLAY takes the other branch and reads: DISPLAY is
    // "".
    if (!display && !waylandDisplay)
        line += QStringLiteral(
            "no display to open a window on: neither DISPLAY nor "
            "WAYLAND_DISPLAY is set");
    else
        line +=
            QStringLiteral("cannot open a window on the display: %1, %2")
                .arg(Described("DISPLAY", display), Described("WAYLAND_DISPLAY", waylandDisplay));
    if (platform) line += QStringLiteral(", ") + Described("QT_QPA_PLATFORM", platform);
    return line + QLatin1Char('.');
}

ExitWithoutDisplay::ExitWithoutDisplay(const char* program) {
    guardedProgram = program;
    previous_ = qInstallMessageHandler(HoldOrExit);
}

ExitWithoutDisplay::~ExitWithoutDisplay() {
    // Restored before the replay, so that a message logged during the loop does not grow the list
    // being walked.
    qInstallMessageHandler(previous_);
    for (const HeldMessage& message : heldMessages)
        previous_(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.c_str()),
                  message.text);
    heldMessages.clear();
}

}  // namespace zandrel
