#include "platform/CleanSpawn.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace zandrel {
namespace {

// What the child says of itself on its standard output.
std::string ChildReport(const CleanSpawn& spawn) {
    int out[2];
    EXPECT_EQ(::pipe2(out, O_CLOEXEC), 0);
    CleanSpawn withOutput = spawn;
    withOutput.output = out[1];
    int error = 0;
    const pid_t pid = SpawnClean(withOutput, error);
    ::close(out[1]);
    EXPECT_GT(pid, 0) << error;
    std::string text;
    char chunk[512];
    for (ssize_t count; (count = ::read(out[0], chunk, sizeof chunk)) > 0;)
        text.append(chunk, static_cast<size_t>(count));
    ::close(out[0]);
    ::waitpid(pid, nullptr, 0);
    return text;
}

TEST(CleanSpawnTest, TheChildHasNoBlockedOrIgnoredSignalAndOnlyTheThreeDescriptors) {
    // What a starter may have: signals blocked and ignored, a descriptor
    // that is not closed on exec.
    sigset_t blocked, before;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGTERM);
    sigaddset(&blocked, SIGUSR1);
    ::pthread_sigmask(SIG_BLOCK, &blocked, &before);
    const auto ignored = ::signal(SIGINT, SIG_IGN);
    const int inherited = ::open("/dev/null", O_RDONLY);

    const std::string report = ChildReport(
        {.program = "sh",
         .argv = {"sh", "-c", "grep -E '^Sig(Blk|Ign)' /proc/self/status; ls /proc/self/fd"},
         .environment = CurrentEnvironment()});
    ::close(inherited);
    ::signal(SIGINT, ignored);
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);

    // The standard signals (1 to 31); the C library keeps two of the
    // real-time ones for itself.
    for (const std::string field : {"SigBlk:\t", "SigIgn:\t"}) {
        const std::size_t at = report.find(field);
        ASSERT_NE(at, std::string::npos) << report;
        const unsigned long long mask =
            std::stoull(report.substr(at + field.size(), 16), nullptr, 16);
        EXPECT_EQ(mask & 0x7fffffffULL, 0u) << field << report;
    }
    // ls itself holds one more: the folder it lists.
    EXPECT_EQ(report.substr(report.find("\n", report.find("SigIgn")) + 1), "0\n1\n2\n3\n")
        << report;
}

TEST(CleanSpawnTest, AProgramThatCannotStartGivesItsError) {
    int error = 0;
    EXPECT_EQ(SpawnClean({.program = "/nonexistent/program", .argv = {"program"}}, error), -1);
    EXPECT_EQ(error, ENOENT);
}

}  // namespace
}  // namespace zandrel
