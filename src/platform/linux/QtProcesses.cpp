#include "platform/linux/QtProcesses.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace zandrel {
namespace {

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

}  // namespace

StartResult QtProcesses::Start(const std::string& program,
                               const std::vector<std::string>& arguments,
                               const std::string& workingDirectory, WindowStyle) {
    QString executable = QString::fromStdString(program);
    QStringList args;
    for (const auto& argument : arguments) args << QString::fromStdString(argument);

    // A Windows or DOS program goes through wine when it is installed;
    // otherwise it is executed as it is, which works when the system has a
    // handler registered for such files (binfmt_misc).
    const bool foreign = IsWindowsProgramName(executable) && QFileInfo(executable).isFile() &&
                         !IsNativeExecutable(executable);
    const QString wine =
        foreign ? QStandardPaths::findExecutable(QStringLiteral("wine")) : QString();
    if (!wine.isEmpty()) {
        if (QFileInfo(executable).suffix().toLower() == QLatin1String("bat"))
            args = QStringList{QStringLiteral("cmd"), QStringLiteral("/c"), executable} + args;
        else
            args.prepend(executable);
        executable = wine;
    }

    QProcess process;
    process.setProgram(executable);
    process.setArguments(args);
    if (!workingDirectory.empty())
        process.setWorkingDirectory(QString::fromStdString(workingDirectory));
    qint64 pid = 0;
    if (!process.startDetached(&pid) || pid <= 0) {
        std::string reason =
            "Cannot start \"" + program + "\": " + process.errorString().toStdString();
        if (foreign && wine.isEmpty())
            reason +=
                " (a Windows or DOS program needs wine, or another handler for such "
                "files, to run on Linux)";
        return {0, reason};
    }
    return {pid, ""};
}

bool QtProcesses::OpenTextFile(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

}  // namespace zandrel
