#include "editor/PadReporterProcess.h"

#include <QFileInfo>

namespace zandrel {

PadReporterProcess::PadReporterProcess(std::string companionFolder, EventHandler onEvent,
                                       std::function<void()> onStopped, QObject* parent)
    : QObject(parent),
      program_(companionFolder + "/sneskey"),
      onEvent_(std::move(onEvent)),
      onStopped_(std::move(onStopped)) {}

PadReporterProcess::~PadReporterProcess() {
    onStopped_ = nullptr;  // whoever listens may be going too
    Stop();
}

bool PadReporterProcess::Running() const {
    return process_ && process_->state() != QProcess::NotRunning;
}

void PadReporterProcess::Start() {
    if (Running()) return;
    const QString program = QString::fromStdString(program_);
    if (!QFileInfo(program).isExecutable()) return;
    process_ = new QProcess(this);
    // What it says of itself on standard error goes with Zandrel's own.
    process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(process_, &QProcess::readyReadStandardOutput, this, &PadReporterProcess::ReadLines);
    QProcess* started = process_;
    connect(process_, &QProcess::finished, this, [this, started] {
        if (process_ != started) return;
        ReadLines();
        process_->deleteLater();
        process_ = nullptr;
        pending_.clear();
        if (onStopped_) onStopped_();
    });
    process_->start(program, {QStringLiteral("--report-pads")});
}

void PadReporterProcess::Restart() {
    Stop();
    Start();
}

void PadReporterProcess::Stop() {
    if (!process_) return;
    QProcess* process = process_;
    process_ = nullptr;
    pending_.clear();
    process->disconnect(this);
    // Its standard input ending tells it to go; a reporter that does not is
    // ended.
    process->closeWriteChannel();
    if (!process->waitForFinished(1000)) {
        process->kill();
        process->waitForFinished(1000);
    }
    delete process;
    if (onStopped_) onStopped_();
}

void PadReporterProcess::ReadLines() {
    if (!process_) return;
    pending_ += process_->readAllStandardOutput();
    qsizetype end;
    while ((end = pending_.indexOf('\n')) >= 0) {
        const QByteArray line = pending_.left(end);
        pending_.remove(0, end + 1);
        if (const auto event = ParsePadReport(std::string_view(line.constData(), line.size())))
            onEvent_(*event);
    }
}

}  // namespace zandrel
