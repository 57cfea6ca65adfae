#include <gtest/gtest.h>

#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "doubles/TestSession.h"
#include "profile/Files.h"

namespace zandrel {
namespace {
namespace fs = std::filesystem;

int FilesIn(const std::string& folder) {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++count;
    return count;
}

TEST(WriteWholeFile, AFullDiskLeavesTheEarlierFileAsItWas) {
    test::TempFolder folder;
    if (::mount("tmpfs", folder.path().c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "mounting a small tmpfs is not permitted here";
    const std::string path = folder.File("profile.ini");
    const std::string old(20000, 'o');
    ASSERT_EQ(WriteWholeFile(path, old), "");
    const std::string error = WriteWholeFile(path, std::string(60000, 'n'));
    EXPECT_NE(error, "");
    EXPECT_EQ(folder.Read("profile.ini"), old);
    EXPECT_EQ(FilesIn(folder.path()), 1);  // no temporary file left behind
    ::umount(folder.path().c_str());
}

TEST(WriteWholeFile, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewFileWhole) {
    test::TempFolder folder;
    const std::string path = folder.File("profile.ini");
    const std::string versions[2] = {std::string(300000, 'a'), std::string(200000, 'b')};
    ASSERT_EQ(WriteWholeFile(path, versions[0]), "");
    for (int round = 0; round < 20; ++round) {
        const pid_t child = ::fork();
        if (child == 0) {
            for (int i = 0;; ++i) WriteWholeFile(path, versions[i % 2]);
        }
        ::usleep(2000 + 1500 * round);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const std::string content = folder.Read("profile.ini");
        EXPECT_TRUE(content == versions[0] || content == versions[1]) << "round " << round;
        // A killed writer may leave its temporary file; it is never the profile itself.
        for (const auto& entry : fs::directory_iterator(folder.path()))
            if (entry.path().filename() != "profile.ini") fs::remove(entry.path());
    }
}

}  // namespace
}  // namespace zandrel
