#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "doubles/TestSession.h"
#include "startup/ProgramFolder.h"

namespace zandrel {
namespace {
namespace fs = std::filesystem;

TEST(ProgramFolder, AWritableExecutableFolderIsUsedAsItIs) {
    test::TempFolder install, data;
    EXPECT_EQ(ChooseProgramFolder(install.path(), data.path()), install.path());
    EXPECT_FALSE(fs::exists(data.File("Zandrel")));
}

TEST(ProgramFolder, AReadOnlyInstallGetsAPerUserFolderThatSeesItsFiles) {
    if (::geteuid() == 0) {
        // Root writes everywhere: test the read-only case as the nobody user in a child.
        test::TempFolder install, data;
        fs::create_directories(install.File("Skins"));
        install.Write("About.gif", "gif");
        install.Write("KeyCodes.txt", "chart");
        install.Write("Skins/SnesGrey.gif", "skin");
        ::chmod(install.path().c_str(), 0555);
        ::chmod(data.path().c_str(), 0777);
        const pid_t child = ::fork();
        if (child == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
            const std::string folder = ChooseProgramFolder(install.path(), data.path());
            const bool ok = folder == data.File("Zandrel") &&
                            fs::is_symlink(data.File("Zandrel/About.gif")) &&
                            fs::exists(data.File("Zandrel/KeyCodes.txt")) &&
                            fs::is_symlink(data.File("Zandrel/Skins/SnesGrey.gif")) &&
                            ::access(folder.c_str(), W_OK) == 0;
            ::_exit(ok ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ::chmod(install.path().c_str(), 0755);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        return;
    }
    GTEST_SKIP() << "needs root to switch to an unprivileged user";
}

}  // namespace
}  // namespace zandrel
