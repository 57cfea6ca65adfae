#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace zandrel {

// A program started as a fresh process would be: no signal blocked, the
// signals a program commonly handles at their default, and no descriptor of
// the starter's but the three standard ones. Never through a shell.
struct CleanSpawn {
    std::string program{};                   // a path, or a name looked up in PATH
    std::vector<std::string> argv{};         // argv[0] included
    std::vector<std::string> environment{};  // NAME=value each
    std::string workingFolder{};             // "" keeps the starter's
    // Descriptors that become its standard input and output (-1 keeps the
    // starter's).
    int input = -1;
    int output = -1;
};

// Its pid, or -1 with `error` the errno of the failed start.
pid_t SpawnClean(const CleanSpawn& spawn, int& error);

// The starter's own environment as NAME=value texts.
std::vector<std::string> CurrentEnvironment();

}  // namespace zandrel
