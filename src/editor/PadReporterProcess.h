#pragma once
#include <QObject>
#include <QProcess>
#include <functional>
#include <string>

#include "mapper/PadReport.h"

namespace zandrel {

// The companions' pad reporter (`sneskey --report-pads`, beside Zandrel) as
// a child process: its lines are read as they come and handed on, so that
// Zandrel itself loads no pad library and sees the pads exactly as a run
// does. It ends when Zandrel closes its standard input or goes.
class PadReporterProcess : public QObject {
    Q_OBJECT
  public:
    using EventHandler = std::function<void(const PadReportEvent&)>;
    PadReporterProcess(std::string companionFolder, EventHandler onEvent,
                       std::function<void()> onStopped, QObject* parent);
    ~PadReporterProcess() override;

    // Starts it unless it runs; nothing when no sneskey is installed there.
    void Start();
    // Ends it and starts it again, so that it reads the setup files anew.
    void Restart();
    void Stop();
    bool Running() const;

  private:
    void ReadLines();

    std::string program_;
    EventHandler onEvent_;
    std::function<void()> onStopped_;
    QProcess* process_ = nullptr;
    QByteArray pending_;
};

}  // namespace zandrel
