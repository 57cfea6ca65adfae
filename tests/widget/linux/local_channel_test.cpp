// The local socket that Zandrel's hand-over and its own SNESKey9X's channel
// share: who may speak on it, what the listener takes as a request, and what
// it does with sockets and files already in its place.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <future>

#include "linux/LocalChannel.h"
#include "linux/LocalHandOver.h"

namespace zandrel {
namespace {

using namespace std::chrono_literals;
constexpr int kWaitMs = 10000;

// A connected program that sends what the test gives it; -1 if none listens.
int Connect(const QString& address) {
    sockaddr_un where{};
    where.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(address);
    std::memcpy(where.sun_path, path.constData(), static_cast<size_t>(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&where), sizeof where) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

void Send(int socket, const char* bytes) {
    ASSERT_EQ(::send(socket, bytes, std::strlen(bytes), MSG_NOSIGNAL),
              static_cast<ssize_t>(std::strlen(bytes)));
}

// Processes events until the listener has closed its end of the connection,
// and gives what it answered before that.
std::optional<std::string> AnswerUntilClosed(int socket) {
    std::string answer;
    const bool closed = QTest::qWaitFor(
        [&] {
            char chunk[64];
            const ssize_t count = ::recv(socket, chunk, sizeof chunk, MSG_DONTWAIT);
            if (count > 0) answer.append(chunk, static_cast<size_t>(count));
            return count == 0;
        },
        kWaitMs);
    ::close(socket);
    if (!closed) return std::nullopt;
    return answer;
}

// The asker waits for its answer: it runs beside the event loop that answers.
template <typename Ask>
auto WhileAnswering(Ask ask) {
    auto asked = std::async(std::launch::async, ask);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return asked.wait_for(0s) == std::future_status::ready; }, kWaitMs))
        << "no answer came";
    return asked.get();
}

class LocalChannelTest : public ::testing::Test {
  protected:
    QTemporaryDir folder;
    QString address = folder.filePath(QStringLiteral("zandrel-test.socket"));
    std::vector<std::string> tokens;  // one for each come-back
};

TEST_F(LocalChannelTest, OnlyAWholeRequestIsActedOnAndAnythingElseChangesNothing) {
    HandOverListener listener;
    ASSERT_TRUE(listener.Listen(address, [this](const std::string& t) { tokens.push_back(t); }));

    struct Case {
        const char* sent;
        bool cutShort;  // the sender stops writing after it
        const char* answer;
    } cases[] = {
        {"go away, please\n", false, "refused\n"},  // not a request of this program
        {"SHOW\n", false, "refused\n"},
        {"show\nshow\n", false, "refused\n"},  // one request a connection
        {"sh", true, ""},                      // cut short: no answer, nothing done
        {"show", true, ""},
    };
    for (const auto& c : cases) {
        const int socket = Connect(address);
        Send(socket, c.sent);
        if (c.cutShort) ::shutdown(socket, SHUT_WR);
        EXPECT_EQ(AnswerUntilClosed(socket), c.answer) << c.sent;
    }
    EXPECT_TRUE(tokens.empty());

    // A request may arrive in pieces; the token comes along.
    const int slow = Connect(address);
    Send(slow, "sh");
    Send(slow, "ow tok-1\n");
    EXPECT_EQ(AnswerUntilClosed(slow), "ok\n");
    EXPECT_TRUE(WhileAnswering([this] { return AskRunningToComeBack(address); }));
    EXPECT_EQ(tokens, (std::vector<std::string>{"tok-1", ""}));
}

TEST_F(LocalChannelTest, AnotherUserIsNotAnswered) {
    LocalListener listener;
    int asked = 0;
    ASSERT_TRUE(listener.Listen(address, [&](const LocalMessage&) {
        ++asked;
        return LocalMessage{"ok", {}};
    }));
    // Past the socket's mode (which root is not held to), the peer's
    // credentials still keep another user out.
    ::chmod(QFile::encodeName(folder.path()).constData(), 0711);
    ::chmod(QFile::encodeName(address).constData(), 0777);
    const pid_t other = ::fork();
    if (other == 0) {
        if (::setuid(65534) != 0) ::_exit(2);
        const int socket = Connect(address);
        if (socket < 0) ::_exit(3);
        ::send(socket, "state\n", 6, MSG_NOSIGNAL);
        char byte;
        ::_exit(::recv(socket, &byte, 1, 0) > 0 ? 1 : 0);
    }
    int status = 0;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return ::waitpid(other, &status, WNOHANG) == other; }, kWaitMs));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: answered, 2: no other user, 3: could not connect";
    EXPECT_EQ(asked, 0);
}

TEST_F(LocalChannelTest, AMessageThatCannotBeOneLineIsNotSent) {
    LocalListener listener;
    int asked = 0;
    ASSERT_TRUE(listener.Listen(address, [&](const LocalMessage& request) {
        ++asked;
        // An answer that holds a value from elsewhere, such as a token.
        return request.word == "token" ? LocalMessage{"token", "a\nclosed"} : request;
    }));
    EXPECT_EQ(WhileAnswering([this] {
                  return AskLocal(address, {"open", "/a b/c.ski"}, 5s);
              }),
              (LocalMessage{"open", "/a b/c.ski"}));
    EXPECT_EQ(AskLocal(address, {"open", "/a\nclose"}, 5s), std::nullopt);
    EXPECT_EQ(asked, 1);
    // Nor is such an answer: the asker is refused instead.
    EXPECT_EQ(WhileAnswering([this] {
                  return AskLocal(address, {"token", ""}, 5s);
              }),
              (LocalMessage{"refused", ""}));
}

TEST_F(LocalChannelTest, ARunningListenerKeepsItsPlaceAndStoppingFreesIt) {
    {
        HandOverListener first;
        ASSERT_TRUE(first.Listen(address, [this](const std::string& t) { tokens.push_back(t); }));
        HandOverListener second;
        EXPECT_FALSE(second.Listen(
            address, [](const std::string&) { ADD_FAILURE() << "the second one was asked"; }));
        EXPECT_TRUE(WhileAnswering([this] { return AskRunningToComeBack(address); }));
        EXPECT_EQ(tokens.size(), 1u) << "the first listener lost its place";
    }
    EXPECT_FALSE(QFile::exists(address));
    EXPECT_FALSE(AskRunningToComeBack(address));

    LocalListener ending;
    ASSERT_TRUE(ending.Listen(address, [](const LocalMessage&) { return LocalMessage{"ok", {}}; }));
    ending.Stop();
    EXPECT_FALSE(QFile::exists(address));
    LocalListener next;
    EXPECT_TRUE(next.Listen(address, [](const LocalMessage&) { return LocalMessage{"ok", {}}; }));
}

TEST_F(LocalChannelTest, ASocketLeftBehindIsReplacedAndAnythingElseIsLeftAlone) {
    {
        // A program that was killed leaves its socket with nobody listening.
        sockaddr_un where{};
        where.sun_family = AF_UNIX;
        std::strcpy(where.sun_path, QFile::encodeName(address).constData());
        const int dead = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_EQ(::bind(dead, reinterpret_cast<const sockaddr*>(&where), sizeof where), 0);
        ::close(dead);
    }
    ASSERT_TRUE(QFile::exists(address));
    EXPECT_FALSE(AskRunningToComeBack(address));
    {
        HandOverListener listener;
        ASSERT_TRUE(
            listener.Listen(address, [this](const std::string& t) { tokens.push_back(t); }));
        EXPECT_TRUE(WhileAnswering([this] { return AskRunningToComeBack(address); }));
        EXPECT_EQ(tokens.size(), 1u);
    }

    QFile other(address);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("not a socket");
    other.close();
    HandOverListener listener;
    EXPECT_FALSE(listener.Listen(address, [](const std::string&) {}));
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), "not a socket");
}

}  // namespace
}  // namespace zandrel
