#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "mapper/PadMappingsFile.h"

namespace zandrel {
namespace {

namespace fs = std::filesystem;

const std::string kSfc =
    "030000001f08000001e4000010010000,SFC Controller,a:b2,b:b1,dpup:-a1,platform:Linux,";
const std::string kXbox = "030000005e0400008e02000014010000,X360,a:b0,b:b1,platform:Linux,";

TEST(PadMappingsFile, LinesCommentsAndFaultsByLine) {
    std::vector<std::string> problems;
    const auto lines = ParsePadMappings("# mine\n\n  " + kSfc + "  \r\n" + "0300,short,a:b0,\n" +
                                            "030000005E0400008E02000014010000\n" +
                                            "030000005e0400008e02000014010000,X360,a\n" + kXbox,
                                        problems);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, kSfc);
    EXPECT_EQ(lines[0].guid, "030000001f08000001e4000010010000");
    EXPECT_EQ(lines[0].lineNumber, 3);
    EXPECT_EQ(lines[1].guid, "030000005e0400008e02000014010000");
    EXPECT_EQ(lines[1].lineNumber, 7);
    EXPECT_EQ(
        problems,
        (std::vector<std::string>{
            "padmappings.txt line 4 does not start with a GUID of 32 hexadecimal digits "
            "and a comma; it is left out.",
            "padmappings.txt line 5 has no name followed by a comma; it is left out.",
            "padmappings.txt line 6 has \"a\", which is not control:input; it is left out."}));
}

class PadMappingsFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = (fs::temp_directory_path() /
                  ("zandrel-padmappings-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                     .string();
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string Text() const {
        std::ifstream in(folder + "/padmappings.txt");
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string folder;
};

TEST_F(PadMappingsFolder, StoringReplacesTheLineOfItsGuidAndKeepsTheRest) {
    std::vector<std::string> problems;
    EXPECT_TRUE(ReadPadMappings(folder, problems).empty());
    EXPECT_TRUE(problems.empty());

    // A missing file is made with its commented head, which reads as no mapping.
    ASSERT_EQ(StorePadMapping(folder, kSfc), "");
    EXPECT_TRUE(Text().starts_with("# "));
    ASSERT_EQ(ReadPadMappings(folder, problems).size(), 1u);

    std::ofstream(folder + "/padmappings.txt", std::ios::app) << "# the pad by the door\n"
                                                              << kXbox << "\n"
                                                              << kSfc << "\n";
    const std::string other =
        "030000001F08000001E4000010010000,Mine,a:b1,b:b2,platform:Linux,";  // same GUID, upper case
    ASSERT_EQ(StorePadMapping(folder, other), "");
    const auto lines = ReadPadMappings(folder, problems);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, other);  // in the first one's place; the later one goes
    EXPECT_EQ(lines[1].text, kXbox);
    EXPECT_NE(Text().find("# the pad by the door\n"), std::string::npos);
    EXPECT_TRUE(problems.empty());

    EXPECT_EQ(StorePadMapping(folder, "not a mapping"),
              "The pad mapping does not start with a GUID of 32 hexadecimal digits and a comma.");
}

TEST_F(PadMappingsFolder, AFolderThatCannotBeMadeIsReported) {
    std::ofstream(folder) << "a file where the folder would be";
    EXPECT_TRUE(StorePadMapping(folder, kSfc).starts_with("Cannot create the folder"));
    std::vector<std::string> problems;
    EXPECT_TRUE(ReadPadMappings(folder, problems).empty());
}

}  // namespace
}  // namespace zandrel
