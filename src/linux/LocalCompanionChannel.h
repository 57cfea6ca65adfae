#pragma once
#include "platform/CompanionChannel.h"

namespace zandrel {

// Zandrel's own SNESKey9X over its local socket, found by the same address
// rule as the program uses for itself.
class LocalCompanionChannel : public CompanionChannel {
  public:
    std::optional<LocalMessage> Ask(const LocalMessage& request,
                                    std::chrono::milliseconds wait) override;
};

}  // namespace zandrel
