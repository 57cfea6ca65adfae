/*
 * Writes small setup files into a temporary folder and checks the mapping options read from them.
 * The device rules come from circuits.ini, the key output from the setup file named in the call.
 * An unknown output word falls back to automatic and adds a problem naming the file and line.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "mapping/SetupOptions.h"

namespace zandrel::companion {
namespace {

TEST(SetupOptions, SetupFilesBecomeTheMappingOptions) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("zandrel-setup-options-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "circuits.ini") << "[Pads]\nSideWinder=name:SideWinder\n";
    std::ofstream(folder / "sneskey.ski") << "[Options]\nOutput=xtest\n";
    std::ofstream(folder / "sneskey.ini") << "[Options]\nOutput=typewriter\n";

    std::vector<std::string> problems;
    const auto nineX = MappingOptionsFromSetup(kSnesKey9xSetupFileName, problems, folder.string());
    EXPECT_EQ(nineX.assignment.rules, (std::array<std::string, 3>{"", "", "name:SideWinder"}));
    EXPECT_EQ(nineX.output, KeyOutputKind::XTest);
    // Both calls add to the same list, so it must be empty here for the single problem below to
    // come from sneskey.ini.
    EXPECT_TRUE(problems.empty());

    const auto dos = MappingOptionsFromSetup(kSnesKeySetupFileName, problems, folder.string());
    EXPECT_EQ(dos.output, KeyOutputKind::Automatic);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0],
              "sneskey.ini line 2: Output=typewriter is not auto, uinput or xtest; using auto.");
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace zandrel::companion
