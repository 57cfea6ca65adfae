#pragma once
#include <QByteArray>
#include <QObject>
#include <functional>
#include <string>

#include "editorlogic/RestartBackOff.h"
#include "mapper/PadReport.h"

class QSocketNotifier;
class QTimer;

namespace zandrel {

// The companions' pad reporter (`sneskey --report-pads`, beside Zandrel) as
// a child process: its lines are read as they come and handed on, so that
// Zandrel itself loads no pad library and sees the pads exactly as a run
// does. It ends when Zandrel closes its standard input or goes; one that ends
// by itself (it failed, or was killed) is started again after a back-off.
// Its output and its end are watched by socket notifiers (the end through a
// pidfd): the event loop never waits for it.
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
    // Its process id while it runs, else -1.
    int Pid() const { return pid_; }

  private:
    void ReadLines();
    void CloseOutput();
    // Lets the running one go: its pipes are closed, and its end is awaited
    // in the event loop (ended hard when it lingers).
    void LetGo();
    // It ended by itself: the view is told, and a new one starts later.
    void Ended();

    std::string program_;
    EventHandler onEvent_;
    std::function<void()> onStopped_;
    int pid_ = -1;
    int input_ = -1;   // its standard input, held open while it is to run
    int output_ = -1;  // its standard output
    QSocketNotifier* outputNotifier_ = nullptr;
    QObject* exitWatch_ = nullptr;  // watches the running one's end
    QTimer* restart_ = nullptr;
    RestartBackOff backOff_;
    QByteArray pending_;
};

}  // namespace zandrel
