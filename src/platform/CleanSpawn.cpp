/*
 * Starts a program through posix_spawnp, with the descriptors, folder and signal state set up in
 * the child by file actions and attributes. SpawnClean copies the argument and environment texts,
 * and passes pointers into those copies.
 */
#include "platform/CleanSpawn.h"

#include <signal.h>
#include <spawn.h>
#include <unistd.h>

extern char** environ;

namespace zandrel {
namespace {

// The result points into `texts`, which must outlive it unchanged; the closing null marks the end
// of the array for exec.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

std::vector<std::string> CurrentEnvironment() {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) variables.emplace_back(*entry);
    return variables;
}

pid_t SpawnClean(const CleanSpawn& spawn, int& error) {
    std::vector<std::string> argv = spawn.argv;
    std::vector<std::string> environment = spawn.environment;
    std::vector<char*> argvPointers = Pointers(argv);
    std::vector<char*> environmentPointers = Pointers(environment);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    // File actions run in the order added, so these copies must precede the close: input 7 becomes
    // 0, then 7 itself is closed.
    if (spawn.input >= 0) posix_spawn_file_actions_adddup2(&actions, spawn.input, STDIN_FILENO);
    if (spawn.output >= 0) posix_spawn_file_actions_adddup2(&actions, spawn.output, STDOUT_FILENO);
    // The starter's pipes, sockets and devices stay its own: a child holding
    // one open would keep the other end from seeing it close.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    if (!spawn.workingFolder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, spawn.workingFolder.c_str());
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    // A blocked mask and ignored signals would otherwise survive exec; without the flags below,
    // both sets have no effect.
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = -1;
    // The error number is the return value, 0 on success.
    error = posix_spawnp(&pid, spawn.program.c_str(), &actions, &attributes, argvPointers.data(),
                         environmentPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return error == 0 ? pid : -1;
}

}  // namespace zandrel
