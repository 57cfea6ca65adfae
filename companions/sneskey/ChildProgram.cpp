#include "ChildProgram.h"

#include <sys/wait.h>

#include <cstdlib>
#include <cstring>

#include "platform/CleanSpawn.h"

namespace zandrel::companion {

pid_t StartChild(const Launch& launch, std::string& error) {
    CleanSpawn spawn{.program = launch.program,
                     .argv = {launch.program},
                     .environment = CurrentEnvironment(),
                     .workingFolder = launch.workingFolder};
    spawn.argv.insert(spawn.argv.end(), launch.arguments.begin(), launch.arguments.end());
    for (const auto& [name, value] : launch.defaults)
        if (!std::getenv(name.c_str())) spawn.environment.push_back(name + "=" + value);
    // The key guard's pipe and the pad devices stay SNESKey's alone: a child
    // holding the pipe open would keep the guard from noticing SNESKey's death.
    int failed = 0;
    const pid_t pid = SpawnClean(spawn, failed);
    if (pid < 0) error = "Cannot start \"" + launch.program + "\": " + std::strerror(failed) + ".";
    return pid;
}

int ShellStatus(int waitStatus) {
    if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
    if (WIFSIGNALED(waitStatus)) return 128 + WTERMSIG(waitStatus);
    return 1;
}

}  // namespace zandrel::companion
