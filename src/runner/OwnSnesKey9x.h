#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CompanionChannel.h"
#include "runner/WindowWalk.h"

namespace zandrel {

class Session;

// Whether `location` names Zandrel's own companion called `name` (its file
// name, wherever it is installed).
bool IsOwnCompanion(std::string_view name, const std::string& location);

// Zandrel's own SNESKey9X is driven over the channel of the two programs, in
// X11 and Wayland sessions alike: no window is searched for and no key sent.
// Each request is answered once its window has done what was asked.

// Whether the answer is the word.
bool Answered(const std::optional<LocalMessage>& answer, std::string_view word);

// The process id in a "shown" answer to kState, which stands for its window;
// 0 for any other answer.
WindowId ShownWindow(const std::optional<LocalMessage>& answer);

// Activate, About, minimise and hide (its window, then its About window), as
// the options and switches ask, in the order they are to be done.
std::vector<LocalMessage> OwnDriveRequests(const Session& session);

// A hiding that did not happen shows what a failed placement read and write
// show: "error" for each.
void SayWhetherHidden(Session& session, const LocalMessage& request,
                      const std::optional<LocalMessage>& answer);

// Asks it to close, as its close button would, without waiting for the
// answer; `closed` is called once it came (or did not come in time).
void CloseOwnSnesKey9X(Session& session, CompanionChannel::Answered closed = {},
                       const WindowWait& wait = WindowWait{});

}  // namespace zandrel
