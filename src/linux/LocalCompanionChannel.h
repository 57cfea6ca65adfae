#pragma once
#include <QObject>

#include "platform/CompanionChannel.h"

namespace zandrel {

// Zandrel's own SNESKey9X over its local socket, found by the same address
// rule as the program uses for itself. Each request is a connection of its
// own that the event loop watches for the answer; a timer ends the wait.
class LocalCompanionChannel : public QObject, public CompanionChannel {
  public:
    ~LocalCompanionChannel() override;
    void Ask(const LocalMessage& request, std::chrono::milliseconds wait,
             Answered answered) override;
    void After(std::chrono::milliseconds delay, std::function<void()> then) override;
};

}  // namespace zandrel
