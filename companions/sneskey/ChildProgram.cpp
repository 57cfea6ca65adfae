/*
 * Checks whether a command can be started, starts it with SNESKey's environment plus defaults, and
 * turns its wait status into a shell's. CheckCommand searches PATH itself, so that a missing
 * program can be told from one that may not be run before anything starts. StartChild does not
 * depend on that check and reports its own failure.
 */
#include "ChildProgram.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/CleanSpawn.h"

namespace zandrel::companion {
namespace {

// The environment the child gets: SNESKey's own, with the defaults added.
std::vector<std::string> ChildEnvironment(const Launch& launch) {
    std::vector<std::string> variables = CurrentEnvironment();
    // A variable that is set but empty counts as set and keeps its empty value.
    for (const auto& [name, value] : launch.defaults)
        if (!std::getenv(name.c_str())) variables.push_back(name + "=" + value);
    return variables;
}

// The file type is checked too, because folders usually have the execute permission as well.
bool IsRunnableFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

bool Exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

// The folders posix_spawnp looks in: PATH, or the system's default path
// without it; an empty entry is the working folder.
std::vector<std::string> SearchFolders() {
    std::string path;
    if (const char* variable = std::getenv("PATH")) {
        path = variable;
    } else {
        // The first call returns the size needed, with the closing null; the resize below cuts
        // that null off again.
        path.resize(::confstr(_CS_PATH, nullptr, 0));
        ::confstr(_CS_PATH, path.data(), path.size());
        path.resize(std::strlen(path.c_str()));
    }
    std::vector<std::string> folders;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = path.find(':', start);
        // For the last entry `end` is npos, and substr stops at the end of the text.
        // "/bin::/usr/bin" gives "/bin", "." and "/usr/bin".
        const std::string folder = path.substr(start, end - start);
        folders.push_back(folder.empty() ? "." : folder);
        if (end == std::string::npos) return folders;
        start = end + 1;
    }
}

}  // namespace

int CheckCommand(const std::string& program, std::string& error) {
    // A name with a slash is a path and is not looked up in PATH.
    if (program.find('/') != std::string::npos) {
        if (IsRunnableFile(program)) return 0;
        if (!Exists(program)) {
            error = "Cannot start \"" + program + "\": there is no such file.";
            return kNotFound;
        }
        error = "Cannot start \"" + program + "\": it is no program you may run.";
        return kNotExecutable;
    }
    bool present = false;
    if (!program.empty())
        for (const std::string& folder : SearchFolders()) {
            const std::string candidate = folder + "/" + program;
            if (IsRunnableFile(candidate)) return 0;
            // Only remembered: a later folder may still hold one that runs. An empty name skips
            // the search and ends as not found.
            present = present || Exists(candidate);
        }
    if (present) {
        error = "Cannot start \"" + program + "\": it is no program you may run.";
        return kNotExecutable;
    }
    error = "Cannot start \"" + program + "\": no such command in PATH.";
    return kNotFound;
}

pid_t StartChild(const Launch& launch, std::string& error, int* errorNumber) {
    // By custom the first argument is the program's own name, so the launch's arguments follow it.
    CleanSpawn spawn{.program = launch.program,
                     .argv = {launch.program},
                     .environment = ChildEnvironment(launch),
                     .workingFolder = launch.workingFolder};
    spawn.argv.insert(spawn.argv.end(), launch.arguments.begin(), launch.arguments.end());
    // The key guard's pipe and the pad devices stay SNESKey's alone: a child
    // holding the pipe open would keep the guard from noticing SNESKey's death.
    int failed = 0;
    const pid_t pid = SpawnClean(spawn, failed);
    if (pid < 0) {
        error = "Cannot start \"" + launch.program + "\": " + std::strerror(failed) + ".";
        if (errorNumber) *errorNumber = failed;
    }
    return pid;
}

// Exit code 3 gives 3, and an end by SIGTERM (15) gives 143.
int ShellStatus(int waitStatus) {
    if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
    if (WIFSIGNALED(waitStatus)) return 128 + WTERMSIG(waitStatus);
    return 1;
}

}  // namespace zandrel::companion
