#pragma once
#include <functional>
#include <string>

#include "Arguments.h"

namespace zandrel::companion {

// The exit status when SNESKey refuses to start: bad arguments, a profile it
// cannot read or map, a program it cannot start, no way to send keys.
inline constexpr int kRefused = 2;

// One run: reads and checks the profile, starts the key output and the pads,
// starts the profile's program, maps while it runs and returns its status (as
// a shell reports it). SIGINT, SIGTERM and SIGHUP release every key, stop the
// program and return 128 + the signal. With a command after "--", that
// command runs instead, as the program would, except that it is the shell's
// 127 or 126 when it cannot be started and that those signals are passed on
// to it: the mapping goes on until it ends. `say` prints a line for the user.
int RunSnesKey(const SnesKeyArguments& arguments,
               const std::function<void(const std::string&)>& say);

}  // namespace zandrel::companion
