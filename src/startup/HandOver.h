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

// Where the first `program` of a user on a display listens for later starts
// and for what else is asked of it: in the user's runtime folder when there
// is one (no other user can reach it; one that is not an absolute path does
// not count), else in the temporary folder. The name holds the program, the
// user id and the display (its screen number left out: all screens of a
// display share one program).
std::string LocalAddress(const std::string& program, const std::string& runtimeFolder,
                         const std::string& tempFolder, unsigned userId,
                         const std::string& display);
// LocalAddress of Zandrel itself.
std::string HandOverAddress(const std::string& runtimeFolder, const std::string& tempFolder,
                            unsigned userId, const std::string& display);

// What a later start asks ("show", with the desktop's activation token for
// the window when it has one) and the running Zandrel's answer.
inline constexpr std::string_view kComeBackWord = "show";
inline constexpr std::string_view kComeBackAnswer = "ok";

}  // namespace zandrel
