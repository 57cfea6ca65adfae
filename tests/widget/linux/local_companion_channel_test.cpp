// Zandrel's side of its own SNESKey9X's channel: each request answered from
// the event loop, never while Ask runs, and nothing from one that listens but
// does not answer (a stopped SNESKey9X).
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

#include "linux/LocalChannel.h"
#include "linux/LocalCompanionChannel.h"

namespace zandrel {
namespace {

using namespace std::chrono_literals;

class LocalCompanionChannelTest : public ::testing::Test {
  protected:
    LocalCompanionChannelTest() {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.path()));
        qputenv("DISPLAY", ":channel-test");
    }
    ~LocalCompanionChannelTest() override {
        qputenv("XDG_RUNTIME_DIR", runtime);
        qputenv("DISPLAY", display);
    }
    QString Address() const { return LocalAddressHere(std::string(kOwnSnesKey9XName)); }

    // Asks and waits in the event loop for the answer.
    std::optional<LocalMessage> AskAndWait(const LocalMessage& request,
                                           std::chrono::milliseconds wait) {
        bool answered = false;
        std::optional<LocalMessage> answer;
        channel.Ask(request, wait, [&](std::optional<LocalMessage> given) {
            answered = true;
            answer = std::move(given);
        });
        EXPECT_FALSE(answered) << "answered before Ask returned";
        EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, 10000)) << "no answer came";
        return answer;
    }

    QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    QByteArray display = qgetenv("DISPLAY");
    QTemporaryDir folder;
    LocalCompanionChannel channel;
};

TEST_F(LocalCompanionChannelTest, AnAnswerComesFromTheEventLoop) {
    LocalListener listener;
    ASSERT_TRUE(listener.Listen(Address(), [](const LocalMessage& request) {
        return LocalMessage{request.word == "state" ? "shown" : "none", "42"};
    }));
    EXPECT_EQ(AskAndWait({"state", ""}, 5s), (LocalMessage{"shown", "42"}));
    // Nobody there any more: nothing, also from the event loop.
    listener.Stop();
    EXPECT_EQ(AskAndWait({"state", ""}, 5s), std::nullopt);

    bool paused = false;
    channel.After(1ms, [&] { paused = true; });
    EXPECT_FALSE(paused);
    EXPECT_TRUE(QTest::qWaitFor([&] { return paused; }, 10000));
}

TEST_F(LocalCompanionChannelTest, OneThatListensButNeverAnswersGivesNothingOnceTheWaitIsOver) {
    // The kernel takes the connection and the request; nothing reads them.
    sockaddr_un where{};
    where.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(Address());
    std::memcpy(where.sun_path, path.constData(), static_cast<size_t>(path.size()));
    const int stopped = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_EQ(::bind(stopped, reinterpret_cast<const sockaddr*>(&where), sizeof where), 0);
    ASSERT_EQ(::listen(stopped, 8), 0);
    EXPECT_EQ(AskAndWait({"activate", ""}, 200ms), std::nullopt);
    ::close(stopped);
}

}  // namespace
}  // namespace zandrel
