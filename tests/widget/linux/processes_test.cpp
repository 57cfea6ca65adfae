// Starting programs on Linux: native ones directly, Windows ones through
// wine with their output kept, and telling when a started task has ended.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <signal.h>

#include <chrono>
#include <thread>

#include "linux/QtProcesses.h"

namespace zandrel {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
        qputenv(name, value);
    }
    ~ScopedEnv() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

  private:
    const char* name_;
    QByteArray old_;
    bool had_;
};

void WriteFile(const QString& path, const QByteArray& bytes, bool executable) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    if (executable) file.setPermissions(file.permissions() | QFile::ExeOwner);
}

// Asks until the task has ended; false when it still runs after 10 seconds.
bool WaitUntilEnded(QtProcesses& processes, std::int64_t task) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!processes.HasEnded(task)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

TEST(QtProcesses, TellsWhenANativeTaskHasEnded) {
    QtProcesses processes;
    const StartResult running =
        processes.Start("/bin/sleep", {"30"}, "", WindowStyle::NormalWithFocus);
    ASSERT_GT(running.taskId, 0) << running.error;
    const StartResult quick = processes.Start("/bin/true", {}, "", WindowStyle::NormalWithFocus);
    ASSERT_GT(quick.taskId, 0) << quick.error;

    EXPECT_TRUE(WaitUntilEnded(processes, quick.taskId)) << "waited 10 s for /bin/true to end";
    EXPECT_FALSE(processes.HasEnded(running.taskId));
    EXPECT_FALSE(processes.HasEnded(1));  // never started here
    // A native program's output is not kept.
    EXPECT_EQ(processes.OutputOf(quick.taskId).logPath, "");

    ::kill(static_cast<pid_t>(running.taskId), SIGTERM);
    EXPECT_TRUE(WaitUntilEnded(processes, running.taskId)) << "waited 10 s for sleep to end";
}

TEST(QtProcesses, AWindowsProgramRunsThroughWineWithItsOutputKept) {
    QTemporaryDir dir;
    const QString bin = dir.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    // A wine that tells what it was handed and fails, as wine does with a
    // file that is no Windows program.
    WriteFile(bin + QStringLiteral("/wine"),
              "#!/bin/sh\necho \"handed: $*\"\necho 'Application could not be started' >&2\n"
              "exit 1\n",
              true);
    const QString program = dir.filePath(QStringLiteral("my games/GAME.EXE"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("my games"))));
    WriteFile(program, "MZ", true);
    ScopedEnv path("PATH", bin.toLocal8Bit());
    ScopedEnv state("XDG_STATE_HOME", dir.filePath(QStringLiteral("state")).toLocal8Bit());
    const std::string log =
        dir.filePath(QStringLiteral("state/Zandrel/wine/GAME.EXE.log")).toStdString();
    EXPECT_EQ(WineLogPath(program.toStdString()), log);

    QtProcesses processes;
    // Twice: each start replaces the log of the one before.
    for (int start = 0; start < 2; ++start) {
        const StartResult started = processes.Start(program.toStdString(), {"a b", "$HOME"}, "",
                                                    WindowStyle::NormalWithFocus);
        ASSERT_GT(started.taskId, 0) << started.error;
        ASSERT_TRUE(WaitUntilEnded(processes, started.taskId)) << "waited 10 s for wine to end";
        const TaskOutput output = processes.OutputOf(started.taskId);
        EXPECT_EQ(output.logPath, log);
        EXPECT_EQ(output.tail, "handed: " + program.toStdString() +
                                   " a b $HOME\r\nApplication could not be started");
    }
}

TEST(QtProcesses, WithoutWineAWindowsProgramFailsNamingWhatToInstall) {
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("SNESKEY9X.EXE"));
    WriteFile(program, "MZ", true);
    ScopedEnv path("PATH", dir.filePath(QStringLiteral("nothing")).toLocal8Bit());
    QtProcesses processes;
    const StartResult started =
        processes.Start(program.toStdString(), {}, "", WindowStyle::NormalWithFocus);
    EXPECT_EQ(started.taskId, 0);
    EXPECT_EQ(started.error, "\"" + program.toStdString() +
                                 "\" needs Wine, which runs Windows programs on Linux, and Wine "
                                 "is not installed. Install it (as root: apt install wine) and "
                                 "try again.");
}

TEST(QtProcesses, OpeningAMissingTextFileFails) {
    QtProcesses processes;
    EXPECT_FALSE(processes.OpenTextFile("/nonexistent/zandrel/sneskey.ini"));
}

TEST(TailOfFile, KeepsTheLastNonEmptyLines) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.log"));
    WriteFile(path, "one\r\n\r\ntwo  \nthree\r\n\n", false);
    EXPECT_EQ(TailOfFile(path.toStdString(), 2), "two\r\nthree");
    EXPECT_EQ(TailOfFile(path.toStdString(), 12), "one\r\ntwo\r\nthree");

    // Of a long file only the end is read, and a line cut by that is left out.
    WriteFile(path, QByteArray(5000, 'x') + "\nlast\n", false);
    EXPECT_EQ(TailOfFile(path.toStdString(), 12), "last");

    EXPECT_EQ(TailOfFile(dir.filePath(QStringLiteral("missing")).toStdString(), 12), "");
}

}  // namespace
}  // namespace zandrel
