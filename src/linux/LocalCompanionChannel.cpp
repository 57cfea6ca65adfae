#include "linux/LocalCompanionChannel.h"

#include "linux/LocalChannel.h"

namespace zandrel {

std::optional<LocalMessage> LocalCompanionChannel::Ask(const LocalMessage& request,
                                                       std::chrono::milliseconds wait) {
    return AskLocal(LocalAddressHere(std::string(kOwnSnesKey9XName)), request, wait);
}

}  // namespace zandrel
