/*
 * Starts DOSBox as a detached process and later tells from its pid and its log how it fares. Run
 * returns the pid, or 0 with a reason, and State takes that pid as its task. The log file links
 * the two: Run empties it and sends DOSBox's output there, and State searches it for a start-up
 * error. One log serves the object, so State speaks for the latest Run.
 */
#include "linux/DosBoxMachine.h"

#include <signal.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <cerrno>
#include <fstream>
#include <sstream>

#include "dos/DosBoxCommand.h"

namespace zandrel {
namespace {

std::string ReadLog(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// DOSBox's own words when it could not come up ("Exit to error: ...").
std::string StartFailure(const std::string& log) {
    const auto at = log.find("Exit to error:");
    if (at == std::string::npos) return "";
    const auto end = log.find('\n', at);
    return log.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// A detached DOSBox is not Zandrel's child: it is gone when its process no
// longer exists or is a zombie that its new parent has not reaped yet.
bool Alive(std::int64_t pid) {
    if (pid <= 0) return false;
    // Signal 0 delivers nothing and only asks whether the process exists; EPERM means that it
    // does, but belongs to someone else.
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM) return false;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The program name stands in parentheses and may itself contain ")", so the last one is
    // sought. The state letter comes two places later: in "1234 (dosbox) Z" the ")" is at 12 and
    // the "Z" at 14. A stat file that cannot be read counts as alive.
    const auto close = line.rfind(')');
    return close == std::string::npos || close + 2 >= line.size() || line[close + 2] != 'Z';
}

}  // namespace

StartResult DosBoxMachine::Run(const DosRunRequest& request) {
    const QString dosbox = QStandardPaths::findExecutable(QStringLiteral("dosbox"));
    if (dosbox.isEmpty())
        return {0, DosBoxNotInstalled(
                       "SNESKey is a DOS program, and Zandrel runs DOS programs inside DOSBox")};

    std::vector<std::string> dosboxArguments;
    const std::string refused = DosBoxArguments(request, dosboxArguments);
    if (!refused.empty()) return {0, refused};
    QStringList arguments;
    for (const std::string& argument : dosboxArguments)
        arguments << QString::fromStdString(argument);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString videoDriver = QString::fromLatin1(kDosBoxVideoDriverVariable);
    if (!environment.contains(videoDriver))
        environment.insert(videoDriver, QString::fromLatin1(kDosBoxVideoDriver));

    QProcess process;
    process.setProgram(dosbox);
    process.setArguments(arguments);
    process.setProcessEnvironment(environment);
    if (!request.drives.empty())
        process.setWorkingDirectory(QString::fromStdString(request.drives.front().folder));
    const QString log = QString::fromStdString(logPath_);
    {
        // Emptied before the start, or State would take an error left by an earlier run for a new
        // one.
        QFile truncate(log);
        truncate.open(QIODevice::WriteOnly | QIODevice::Truncate);
    }
    process.setStandardOutputFile(log, QIODevice::Append);
    process.setStandardErrorFile(log, QIODevice::Append);
    qint64 pid = 0;
    if (!process.startDetached(&pid) || pid <= 0)
        return {0, "DOSBox could not be started (\"" + dosbox.toStdString() +
                       "\"): " + process.errorString().toStdString()};
    return {pid, ""};
}

DosState DosBoxMachine::State(std::int64_t task, std::string& why) {
    // Asked before the log is read: once DOSBox is seen to have ended, its last words are already
    // in the log. The other way round, an error written between the two steps would be reported as
    // a normal end.
    const bool alive = Alive(task);
    why = StartFailure(ReadLog(logPath_));
    if (!why.empty()) {
        why = "DOSBox could not start: \"" + why + "\" (all it said is in \"" + logPath_ + "\").";
        return DosState::Failed;
    }
    return alive ? DosState::Running : DosState::Ended;
}

}  // namespace zandrel
