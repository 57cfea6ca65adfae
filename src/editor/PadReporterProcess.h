#pragma once
#include <QByteArray>
#include <QObject>
#include <functional>
#include <string>

#include "mapper/PadReport.h"

class QSocketNotifier;

namespace zandrel {

// The companions' pad reporter (`sneskey --report-pads`, beside Zandrel) as
// a child process: its lines are read as they come and handed on, so that
// Zandrel itself loads no pad library and sees the pads exactly as a run
// does. It ends when Zandrel closes its standard input or goes. Started with
// posix_spawn and read through one socket notifier: the live view costs the
// editor process no more than that.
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
    bool Running() const { return pid_ > 0; }

  private:
    void ReadLines();
    // Closes the pipes and waits for the child; `kill` ends one that lingers.
    void Reap(bool kill);

    std::string program_;
    EventHandler onEvent_;
    std::function<void()> onStopped_;
    int pid_ = -1;
    int input_ = -1;   // its standard input, held open while it is to run
    int output_ = -1;  // its standard output
    QSocketNotifier* notifier_ = nullptr;
    QByteArray pending_;
};

}  // namespace zandrel
