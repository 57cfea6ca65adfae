/*
 * Passes the request and the caller's wait to AskLocal, at the local address built from
 * kOwnSnesKey9XName, and returns its result unchanged.
 */
#include "platform/linux/LocalCompanionChannel.h"

#include "platform/linux/LocalChannel.h"
#include "runner/OwnSnesKey9x.h"

namespace zandrel {

std::optional<LocalMessage> LocalCompanionChannel::Ask(const LocalMessage& request,
                                                       std::chrono::milliseconds wait) {
    return AskLocal(LocalAddressHere(std::string(kOwnSnesKey9XName)), request, wait);
}

}  // namespace zandrel
