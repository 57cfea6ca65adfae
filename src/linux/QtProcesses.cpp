#include "linux/QtProcesses.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "platform/CompanionChannel.h"

namespace zandrel {
namespace {

constexpr int kOutputLines = 12;

bool IsWindowsProgramName(const QString& program) {
    const QString suffix = QFileInfo(program).suffix().toLower();
    return suffix == QLatin1String("exe") || suffix == QLatin1String("com") ||
           suffix == QLatin1String("bat");
}

// True when Linux can run the file itself: executable, and an ELF binary or a
// script with "#!".
bool IsNativeExecutable(const QString& program) {
    QFileInfo info(program);
    if (!info.isFile() || !info.isExecutable()) return false;
    QFile file(program);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = file.read(4);
    return head.startsWith(
               "\x7f"
               "ELF") ||
           head.startsWith("#!");
}

// A fresh, empty log at `path` for one start; "" when none can be made (the
// output then goes where Zandrel's own goes). The old file is removed rather
// than emptied: a program from an earlier start may still write to it.
QString FreshLog(const std::string& logPath) {
    const QString path = QString::fromStdString(logPath);
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return {};
    QFile::remove(path);
    QFile log(path);
    if (!log.open(QIODevice::WriteOnly)) return {};
    return path;
}

QString ZandrelStateFolder() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/Zandrel/");
}

QString FileNameOf(const std::string& program) {
    return QFileInfo(QString::fromStdString(program)).fileName();
}

}  // namespace

std::string WineLogPath(const std::string& program) {
    return (ZandrelStateFolder() + QStringLiteral("wine/") + FileNameOf(program) +
            QStringLiteral(".log"))
        .toStdString();
}

std::string OwnCompanionLogPath(const std::string& program) {
    return (ZandrelStateFolder() + FileNameOf(program) + QStringLiteral(".log")).toStdString();
}

StartResult QtProcesses::Start(const std::string& program,
                               const std::vector<std::string>& arguments,
                               const std::string& workingDirectory, WindowStyle) {
    QString executable = QString::fromStdString(program);
    QStringList args;
    for (const auto& argument : arguments) args << QString::fromStdString(argument);

    QProcess process;
    // A Windows or DOS program goes through wine when it is installed;
    // otherwise it is executed as it is, which works when the system has a
    // handler registered for such files (binfmt_misc).
    const bool foreign = IsWindowsProgramName(executable) && QFileInfo(executable).isFile() &&
                         !IsNativeExecutable(executable);
    const QString wine =
        foreign ? QStandardPaths::findExecutable(QStringLiteral("wine")) : QString();
    QString log;
    if (!wine.isEmpty()) {
        if (QFileInfo(executable).suffix().toLower() == QLatin1String("bat"))
            args = QStringList{QStringLiteral("cmd"), QStringLiteral("/c"), executable} + args;
        else
            args.prepend(executable);
        executable = wine;
        log = FreshLog(WineLogPath(program));
    } else if (FileNameOf(program) ==
                   QLatin1String(kOwnSnesKey9XName.data(),
                                 static_cast<qsizetype>(kOwnSnesKey9XName.size())) &&
               IsNativeExecutable(executable)) {
        log = FreshLog(OwnCompanionLogPath(program));
    }
    if (!log.isEmpty()) {
        process.setStandardOutputFile(log, QIODevice::Append);
        process.setStandardErrorFile(log, QIODevice::Append);
    }

    process.setProgram(executable);
    process.setArguments(args);
    if (!workingDirectory.empty())
        process.setWorkingDirectory(QString::fromStdString(workingDirectory));
    qint64 pid = 0;
    if (!process.startDetached(&pid) || pid <= 0) {
        if (foreign && wine.isEmpty())
            return {0, "\"" + program +
                           "\" needs Wine, which runs Windows programs on Linux, and Wine is not "
                           "installed. Install it (as root: apt install wine) and try again."};
        return {0, "Cannot start \"" + program + "\": " + process.errorString().toStdString()};
    }
    tasks_.Add(pid, log.toStdString());
    return {pid, ""};
}

bool QtProcesses::HasEnded(std::int64_t taskId) {
    return tasks_.HasEnded(taskId);
}

TaskOutput QtProcesses::OutputOf(std::int64_t taskId) {
    const std::string log = tasks_.LogPathOf(taskId);
    if (log.empty()) return {};
    return {TailOfFile(log, kOutputLines), log};
}

bool QtProcesses::OpenTextFile(const std::string& path) {
    // The viewer is started without waiting for it: a file it cannot open
    // would fail unseen.
    if (!QFileInfo(QString::fromStdString(path)).isFile()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

}  // namespace zandrel
