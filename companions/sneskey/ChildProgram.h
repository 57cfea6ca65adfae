#pragma once
#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

namespace zandrel::companion {

// A program SNESKey starts and waits for: never through a shell, each
// argument as it is.
struct Launch {
    std::string program;  // a path, or a name looked up in PATH
    std::vector<std::string> arguments;
    std::string workingFolder;  // "" keeps SNESKey's own
    // Variables set only when the environment has none of that name.
    std::vector<std::pair<std::string, std::string>> defaults;
};

// Starts the program as SNESKey's child with the signal handling of a fresh
// process and none of SNESKey's files but the terminal's three. Returns its
// pid, or -1 with `error` saying why it could not start and `errorNumber`,
// when given, the system's error number.
pid_t StartChild(const Launch& launch, std::string& error, int* errorNumber = nullptr);

// The status a shell gives a command it cannot start, found before trying:
// 0 when the program can be started (a path with a "/", or a name looked up
// in PATH), kNotFound when there is no such program, kNotExecutable when it
// is there but is no program one may run; `error` then says which.
inline constexpr int kNotFound = 127;
inline constexpr int kNotExecutable = 126;
int CheckCommand(const std::string& program, std::string& error);

// The status a shell would report for a child's wait status: its exit code,
// or 128 + the signal that ended it.
int ShellStatus(int waitStatus);

}  // namespace zandrel::companion
