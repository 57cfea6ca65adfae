/*
 * Turns a signal into an orderly quit: the handler writes one byte to a socket pair, and a
 * notifier on the other end calls quit() from the event loop.
 */
#include "ExitOnSignal.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>

namespace zandrel::companion {
namespace {

int signalPipe[2] = {-1, -1};

// Runs in signal context, where write() is allowed but Qt calls are not.
void NoteSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

}  // namespace

void QuitEventLoopOnSignals() {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) return;
    auto* notifier =
        new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] { QCoreApplication::quit(); });
    // The handlers go in last, once the socket pair and notifier exist. If socketpair fails, the
    // signals keep their earlier handling.
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

}  // namespace zandrel::companion
