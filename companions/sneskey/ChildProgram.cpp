#include "ChildProgram.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

extern char** environ;

namespace zandrel::companion {
namespace {

// The environment the child gets: SNESKey's own, with the defaults added.
std::vector<std::string> ChildEnvironment(const Launch& launch) {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) variables.emplace_back(*entry);
    for (const auto& [name, value] : launch.defaults)
        if (!std::getenv(name.c_str())) variables.push_back(name + "=" + value);
    return variables;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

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
        path.resize(::confstr(_CS_PATH, nullptr, 0));
        ::confstr(_CS_PATH, path.data(), path.size());
        path.resize(std::strlen(path.c_str()));
    }
    std::vector<std::string> folders;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = path.find(':', start);
        const std::string folder = path.substr(start, end - start);
        folders.push_back(folder.empty() ? "." : folder);
        if (end == std::string::npos) return folders;
        start = end + 1;
    }
}

}  // namespace

int CheckCommand(const std::string& program, std::string& error) {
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
    std::vector<std::string> argv{launch.program};
    argv.insert(argv.end(), launch.arguments.begin(), launch.arguments.end());
    std::vector<std::string> environment = ChildEnvironment(launch);
    std::vector<char*> argvPointers = Pointers(argv);
    std::vector<char*> environmentPointers = Pointers(environment);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    // The key guard's pipe and the pad devices stay SNESKey's alone: a child
    // holding the pipe open would keep the guard from noticing SNESKey's death.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    if (!launch.workingFolder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, launch.workingFolder.c_str());
    sigset_t none, handled;
    sigemptyset(&none);
    sigemptyset(&handled);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGCHLD, SIGPIPE}) sigaddset(&handled, signal);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &handled);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, launch.program.c_str(), &actions, &attributes,
                                    argvPointers.data(), environmentPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (failed != 0) {
        error = "Cannot start \"" + launch.program + "\": " + std::strerror(failed) + ".";
        if (errorNumber) *errorNumber = failed;
        return -1;
    }
    return pid;
}

int ShellStatus(int waitStatus) {
    if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
    if (WIFSIGNALED(waitStatus)) return 128 + WTERMSIG(waitStatus);
    return 1;
}

}  // namespace zandrel::companion
