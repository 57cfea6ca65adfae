// The hand-over socket: what a later start sends, what the listener takes as
// a request, and what it does with sockets and files already in its place.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

#include "linux/LocalHandOver.h"

namespace zandrel {
namespace {

// The longest a wait may take, not a fixed delay: qWaitFor returns as soon as its condition holds,
// so only a failing test takes the full ten seconds.
constexpr int kWaitMs = 10000;

// A connected start that sends what the test gives it; -1 if none listens.
int Connect(const QString& address) {
    // Zeroing the whole address ends the path with a null byte, since the copy below leaves the
    // terminator out. The encoded path must therefore be shorter than sun_path.
    sockaddr_un where{};
    where.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(address);
    std::memcpy(where.sun_path, path.constData(), static_cast<size_t>(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Connecting to a listening Unix socket succeeds before the other side accepts, so a test can
    // connect and send on the listener's own thread before any event is processed.
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&where), sizeof where) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

// MSG_NOSIGNAL makes sending to a closed connection fail the assertion instead of ending the test
// program with SIGPIPE.
void Send(int socket, const char* bytes) {
    ASSERT_EQ(::send(socket, bytes, std::strlen(bytes), MSG_NOSIGNAL),
              static_cast<ssize_t>(std::strlen(bytes)));
}

// Processes events until the listener has closed its end of the connection.
bool WaitClosedByListener(int socket) {
    return QTest::qWaitFor(
        [socket] {
            char byte;
            // Zero means the other end was closed; -1 mostly means that nothing has come yet, and
            // the wait goes on. A blocking read would stop the very event loop the listener needs
            // in order to close.
            return ::recv(socket, &byte, 1, MSG_DONTWAIT) == 0;
        },
        kWaitMs);
}

class HandOverSocketTest : public ::testing::Test {
  protected:
    // `folder` must stay declared before `address`, which is built from it. Each test gets a
    // fixture, and so a folder and count, of its own.
    QTemporaryDir folder;
    QString address = folder.filePath(QStringLiteral("zandrel-test.socket"));
    int comeBacks = 0;
};

TEST_F(HandOverSocketTest, OnlyAWholeRequestBringsItBack) {
    HandOverListener listener;
    ASSERT_TRUE(listener.Listen(address, [this] { ++comeBacks; }));

    const int junk = Connect(address);
    Send(junk, "go away, please\n");
    ASSERT_TRUE(WaitClosedByListener(junk)) << "the listener did not drop a wrong request";
    ::close(junk);
    const int cutShort = Connect(address);
    // No newline follows, and shutting down only the writing side tells the listener that none
    // will come, while this side can still see it close the connection.
    Send(cutShort, "come");
    ::shutdown(cutShort, SHUT_WR);
    ASSERT_TRUE(WaitClosedByListener(cutShort)) << "the listener did not drop a short request";
    ::close(cutShort);
    EXPECT_EQ(comeBacks, 0);

    // A request may arrive in pieces.
    const int slow = Connect(address);
    Send(slow, "come");
    Send(slow, " back\n");
    EXPECT_TRUE(QTest::qWaitFor([this] { return comeBacks == 1; }, kWaitMs))
        << "a request in two pieces did not bring it back";
    ::close(slow);

    // The ask is made on the listener's own thread and must succeed before the wait below runs the
    // events that raise the count to 2.
    EXPECT_TRUE(AskRunningToComeBack(address));
    EXPECT_TRUE(QTest::qWaitFor([this] { return comeBacks == 2; }, kWaitMs))
        << "a later start did not bring it back";
}

TEST_F(HandOverSocketTest, ARunningListenerKeepsItsPlaceAndTakesItsSocketAlong) {
    {
        HandOverListener first;
        ASSERT_TRUE(first.Listen(address, [this] { ++comeBacks; }));
        HandOverListener second;
        // The callback fails the test if the refused listener is ever asked. The request after it
        // shows that the failed attempt left the first one's socket in place.
        EXPECT_FALSE(second.Listen(address, [] { ADD_FAILURE() << "the second one was asked"; }));
        EXPECT_TRUE(AskRunningToComeBack(address));
        EXPECT_TRUE(QTest::qWaitFor([this] { return comeBacks == 1; }, kWaitMs))
            << "the first listener lost its place";
    }
    // Both listeners have ended with the block above, and the socket file must have gone with
    // them, so a later start finds nobody to ask.
    EXPECT_FALSE(QFile::exists(address));
    EXPECT_FALSE(AskRunningToComeBack(address));
}

TEST_F(HandOverSocketTest, ASocketLeftBehindIsReplacedAndAnythingElseIsLeftAlone) {
    {
        // A Zandrel that was killed leaves its socket with nobody listening.
        sockaddr_un where{};
        where.sun_family = AF_UNIX;
        std::strcpy(where.sun_path, QFile::encodeName(address).constData());
        const int dead = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // Binding creates the socket file, and closing the descriptor does not remove it. As
        // listen was never called, connecting to it is refused, just as after a killed program.
        ASSERT_EQ(::bind(dead, reinterpret_cast<const sockaddr*>(&where), sizeof where), 0);
        ::close(dead);
    }
    ASSERT_TRUE(QFile::exists(address));
    EXPECT_FALSE(AskRunningToComeBack(address));
    {
        HandOverListener listener;
        ASSERT_TRUE(listener.Listen(address, [this] { ++comeBacks; }));
        EXPECT_TRUE(AskRunningToComeBack(address));
        EXPECT_TRUE(QTest::qWaitFor([this] { return comeBacks == 1; }, kWaitMs));
    }

    // The listener above has given up the address with its block, so this creates an ordinary file
    // there.
    QFile other(address);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("not a socket");
    other.close();
    HandOverListener listener;
    EXPECT_FALSE(listener.Listen(address, [] {}));
    // Reading the file again shows that the failed Listen neither removed nor emptied it.
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), "not a socket");
}

}  // namespace
}  // namespace zandrel
