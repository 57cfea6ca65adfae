// The local socket that Zandrel's hand-over and its own SNESKey9X's channel
// share: who may speak on it, what the listener takes as a request, and what
// it does with sockets and files already in its place.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
        EXPECT_EQ(
            second
                .Listen(address,
                        [](const std::string&) { ADD_FAILURE() << "the second one was asked"; })
                .state,
            ListenResult::State::Taken);
        EXPECT_TRUE(WhileAnswering([this] { return AskRunningToComeBack(address); }));
        EXPECT_EQ(tokens.size(), 1u) << "the first listener lost its place";
    }
    EXPECT_FALSE(QFile::exists(address));
    EXPECT_FALSE(AskRunningToComeBack(address));

    const auto ok = [](const LocalMessage&) { return LocalMessage{"ok", {}}; };
    LocalListener next;
    {
        // An ending program stops listening at once and holds its place
        // until it has ended.
        LocalListener ending;
        ASSERT_TRUE(ending.Listen(address, ok));
        ending.Stop();
        EXPECT_FALSE(QFile::exists(address));
        EXPECT_EQ(next.Listen(address, ok).state, ListenResult::State::Taken);
    }
    EXPECT_TRUE(next.Listen(address, ok));
}

TEST_F(LocalChannelTest, AStartHandsOverToTheHolderOnceItAnswersAndEndsWhenItNeverDoes) {
    const LocalMessage request{"open", "/p.ski"};
    const auto taken = [](const LocalMessage& answer) { return answer.word == "ok"; };
    const auto claim = [&](std::chrono::milliseconds wait) {
        LocalListener claimant;
        std::string problem;
        const Claim result = ListenOrHandOver(
            claimant, address,
            [](const LocalMessage&) {
                return LocalMessage{"refused", {}};
            },
            request, taken, wait, problem);
        EXPECT_EQ(problem, "");
        return result;
    };
    std::vector<LocalMessage> asked;
    LocalListener holder;
    ASSERT_TRUE(holder.Listen(address, [&](const LocalMessage& message) {
        asked.push_back(message);
        return LocalMessage{"ok", {}};
    }));
    // Holding the place, it answers only once its events run.
    EXPECT_EQ(WhileAnswering([&] { return claim(5s); }), Claim::HandedOver);
    EXPECT_EQ(asked, std::vector<LocalMessage>{request});
    // One whose events never run (stopped, say) is given up on.
    EXPECT_EQ(claim(300ms), Claim::Unanswered);
    holder.Stop();
    EXPECT_EQ(claim(300ms), Claim::Unanswered);
}

TEST_F(LocalChannelTest, TheSocketsFolderIsTheUsersAlone) {
    const auto ok = [](const LocalMessage&) { return LocalMessage{"ok", {}}; };
    const QString made = folder.filePath(QStringLiteral("made"));
    {
        // A missing folder is made, closed to others.
        LocalListener listener;
        ASSERT_TRUE(listener.Listen(made + QStringLiteral("/a.socket"), ok));
        struct stat info {};
        ASSERT_EQ(::lstat(QFile::encodeName(made).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u);
    }
    {
        // One of this user's that others may use is closed to them.
        ::chmod(QFile::encodeName(made).constData(), 0777);
        LocalListener listener;
        ASSERT_TRUE(listener.Listen(made + QStringLiteral("/a.socket"), ok));
        struct stat info {};
        ASSERT_EQ(::lstat(QFile::encodeName(made).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u);
    }
    const QString others = folder.filePath(QStringLiteral("others"));
    ASSERT_TRUE(QDir().mkdir(others));
    ASSERT_EQ(::chown(QFile::encodeName(others).constData(), 65534, 65534), 0);
    const QString link = folder.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(made, link));
    const QString file = folder.filePath(QStringLiteral("file"));
    QFile(file).open(QIODevice::WriteOnly);
    struct Case {
        QString folder;
        std::string problem;
    } cases[] = {
        {others, "the folder " + others.toStdString() + " belongs to another user"},
        {link, link.toStdString() + " is a link, not a folder of this user's own"},
        {file, file.toStdString() + " is no folder"},
    };
    for (const auto& c : cases) {
        LocalListener listener;
        const ListenResult result = listener.Listen(c.folder + QStringLiteral("/a.socket"), ok);
        EXPECT_EQ(result.state, ListenResult::State::Failed) << c.problem;
        EXPECT_EQ(result.problem, c.problem);
    }
}

TEST_F(LocalChannelTest, WithoutAPrivateRuntimeFolderTheSocketsGoToAFolderOfTheUsersOwn) {
    const QByteArray kept = qgetenv("XDG_RUNTIME_DIR");
    const QString privateFolder =
        QDir::tempPath() + QStringLiteral("/zandrel-") + QString::number(::getuid());
    const QString runtime = folder.filePath(QStringLiteral("run"));
    ASSERT_TRUE(QDir().mkdir(runtime));
    struct Case {
        mode_t mode;
        QString folder;
    } cases[] = {{0700, runtime}, {0755, privateFolder}, {0777, privateFolder}};
    for (const auto& c : cases) {
        ::chmod(QFile::encodeName(runtime).constData(), c.mode);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        EXPECT_EQ(QFileInfo(LocalAddressHere("sneskey9x")).path(), c.folder) << c.mode;
    }
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(QFileInfo(LocalAddressHere("sneskey9x")).path(), privateFolder);
    qputenv("XDG_RUNTIME_DIR", kept);
}

TEST_F(LocalChannelTest, AProgramThatSendsNoWholeLineIsDroppedAndNoDescriptorsLeftMakesNoSpin) {
    LocalListener listener;
    ASSERT_TRUE(listener.Listen(address, [](const LocalMessage&) {
        return LocalMessage{"ok", {}};
    }));
    const int silent = Connect(address);
    const int half = Connect(address);
    Send(half, "sta");
    // Both are dropped, unanswered, while the connection stays open on their side.
    EXPECT_EQ(AnswerUntilClosed(silent), "");
    EXPECT_EQ(AnswerUntilClosed(half), "");

    // With no descriptor left for a connection, the listener waits instead of
    // being woken for it again and again, and answers it once it can.
    const int waiting = Connect(address);
    ASSERT_GE(waiting, 0);
    rlimit kept{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &kept), 0);
    const int highest = ::dup(0);
    ::close(highest);
    rlimit none = kept;
    none.rlim_cur = static_cast<rlim_t>(highest);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
    int wakeUps = 0;
    const QObject counting;  // ends the count with the test
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                     &counting, [&] { ++wakeUps; });
    QTest::qWait(500);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &kept), 0);
    EXPECT_LT(wakeUps, 100) << "the listener spun";
    Send(waiting, "state\n");
    EXPECT_EQ(AnswerUntilClosed(waiting), "ok\n");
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
