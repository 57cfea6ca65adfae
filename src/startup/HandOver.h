#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zandrel {

// A start without command-line words, while a Zandrel of the same user runs
// on the same display, hands over to it: that one comes back (shown from the
// notification area or the task bar, raised and focused) and the new start
// ends. A start with words runs as a Zandrel of its own.
bool HandsOverToRunning(const std::vector<std::string>& arguments);

// Where the first Zandrel of a user on a display listens for later starts:
// in the user's runtime folder when there is one (no other user can reach
// it; one that is not an absolute path does not count), else in the
// temporary folder. The name holds the user id and the
// display (its screen number left out: all screens of a display share one
// Zandrel).
std::string HandOverAddress(const std::string& runtimeFolder, const std::string& tempFolder,
                            unsigned userId, const std::string& display);

// What a later start sends, and how much a listener reads at a time.
inline constexpr std::string_view kComeBackRequest = "come back\n";
inline constexpr int kMaxHandOverBytes = 64;

}  // namespace zandrel
