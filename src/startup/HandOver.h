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
// LocalAddress of "zandrel".
std::string HandOverAddress(const std::string& runtimeFolder, const std::string& tempFolder,
                            unsigned userId, const std::string& display);

// What a later start asks ("show", with the desktop's activation token for
// the window when it has one) and the running Zandrel's answer.
inline constexpr std::string_view kComeBackWord = "show";
inline constexpr std::string_view kComeBackAnswer = "ok";

}  // namespace zandrel
