#pragma once
#include <QString>
#include <functional>
#include <string>

#include "linux/LocalChannel.h"

namespace zandrel {

// The address of Zandrel's hand-over for this user on this display.
QString HandOverAddressHere();

// Asks the Zandrel listening at `address` to come back, handing it the
// desktop's activation token for its window ("" for none). True once it
// said it would: this start may end. False when none of this user listens
// there or it did not answer.
bool AskRunningToComeBack(const QString& address, const std::string& activationToken = {});

// Listens at `address` for later starts of the same user and runs
// `comeBack` with the activation token of each request.
class HandOverListener {
  public:
    using ComeBack = std::function<void(const std::string& activationToken)>;
    // Listens unless another Zandrel holds the place.
    ListenResult Listen(const QString& address, ComeBack comeBack);
    // Listens, or, when another Zandrel holds the place (also one that is
    // starting at the same moment), asks that one to come back with this
    // start's `activationToken`.
    Claim ListenOrBringBack(const QString& address, ComeBack comeBack,
                            const std::string& activationToken, std::string& problem);

  private:
    LocalListener listener_;
};

}  // namespace zandrel
