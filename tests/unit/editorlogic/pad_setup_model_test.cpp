#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "doubles/TestSession.h"
#include "editorlogic/LivePads.h"
#include "editorlogic/PadClicks.h"
#include "editorlogic/PadSetupModel.h"
#include "mapper/CompanionSetup.h"
#include "mapper/PadMappingsFile.h"

namespace zandrel {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGuid = "030000001f08000001e4000010010000";

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class PadSetupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("zandrel-padsetup-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::remove_all(folder_);
        Report("plug 7 " + std::string(kGuid) + " unknown usb-1/input0 SFC, Controller");
        Report("plug 8 " + std::string(kGuid) + " unknown usb-2/input0 SFC, Controller");
        Report("assign 7 8 -1");
        model_.emplace(session, folder_.string());
    }
    void TearDown() override { fs::remove_all(folder_); }
    void Report(const std::string& line) {
        const auto event = ParsePadReport(line);
        ASSERT_TRUE(event) << line;
        ApplyPadReport(session, *event);
        if (model_) model_->Report(*event);
    }
    PadSetupModel& model() { return *model_; }

    test::TestSession test;
    Session& session = test.session;
    fs::path folder_;
    std::optional<PadSetupModel> model_;
};

TEST_F(PadSetupTest, WalksTheButtonsInQuickSetOrderFromThePadPressedFirst) {
    EXPECT_EQ(model().Prompt(), "Press a button on the pad for SNES Pad 1");
    EXPECT_EQ(model().DeviceText(), "The pads are not read yet: Zandrel's own sneskey reads them");
    Report("ready");
    EXPECT_EQ(model().DeviceText(), "No pad chosen yet");
    // The second pad's press chooses it; a release chooses nothing.
    Report("raw 8 button 3 0");
    EXPECT_EQ(model().stage(), PadSetupModel::Stage::ChoosePad);
    Report("raw 8 button 3 1");
    ASSERT_NE(model().Device(), nullptr);
    EXPECT_EQ(model().Device()->place, "usb-2/input0");
    EXPECT_EQ(model().Prompt(), "Press Up");
    EXPECT_EQ(model().DeviceText(), "SFC, Controller (no mapping knows it) at usb-2/input0");

    // Up and Down are the halves of axis 1, Left a hat direction; another pad's presses and
    // an axis moving within its half count for nothing.
    Report("raw 8 axis 1 0");
    Report("raw 8 axis 1 -12000");
    Report("raw 7 button 0 1");
    EXPECT_EQ(model().Prompt(), "Press Up");
    Report("raw 8 axis 1 -32768");
    Report("raw 8 axis 1 -32000");
    Report("raw 8 axis 1 0");
    Report("raw 8 axis 1 32767");
    Report("raw 8 axis 1 0");
    Report("raw 8 hat 0 8");
    Report("raw 8 hat 0 0");
    EXPECT_EQ(model().Prompt(), "Press Right");
    model().Skip();
    EXPECT_EQ(model().Prompt(), "Press Select");
    model().Back();
    model().Back();
    EXPECT_EQ(model().Prompt(), "Press Left");
    model().Clear();
    EXPECT_EQ(model().InputOf("Left"), "");
    // A trigger resting at one end is taught whole; where an axis rests is what the
    // reporter told at the plug, also when its first move is a push.
    Report("rest 8 0 0 -32768");
    Report("raw 8 axis 2 32767");
    EXPECT_EQ(model().InputOf("Left"), "a2");
    EXPECT_EQ(model().InputOf("Up"), "-a1");
    EXPECT_EQ(model().InputOf("Down"), "+a1");
    // An input taught again leaves the button it had.
    Report("raw 8 button 1 1");  // Right
    Report("raw 8 button 1 0");
    EXPECT_EQ(model().Prompt(), "Press Select");
    Report("raw 8 button 1 1");  // Select
    EXPECT_EQ(model().InputOf("Right"), "");
    EXPECT_EQ(model().InputOf("Select"), "b1");
    for (int b = 2; b < 8; ++b) Report("raw 8 button " + std::to_string(b) + " 1");
    EXPECT_EQ(model().stage(), PadSetupModel::Stage::Teach);
    Report("raw 8 button 8 1");
    EXPECT_EQ(model().stage(), PadSetupModel::Stage::Done);
    EXPECT_EQ(model().Prompt(), "Click Okay to keep this layout");
    // Start b2, X b3, Y b4, A b5, B b6, L b7, R b8, Select b1: by position, A is "b".
    EXPECT_EQ(model().MappingLine(), std::string(kGuid) +
                                         ",SFC  Controller,a:b6,b:b5,x:b4,y:b3,leftshoulder:b7,"
                                         "rightshoulder:b8,back:b1,start:b2,dpup:-a1,"
                                         "dpdown:+a1,dpleft:a2,platform:Linux,");
}

TEST_F(PadSetupTest, OkayStoresTheLineAndThePlaceAndKnownLayoutForgetsIt) {
    ClickSideWinder(session);
    model_.emplace(session, folder_.string());
    EXPECT_EQ(model().Prompt(), "Press a button on the pad for SideWinder");
    EXPECT_NE(model().Store(), "");  // no pad chosen yet
    Report("raw 7 hat 0 1");
    EXPECT_NE(model().Store(), "");  // nothing taught yet
    EXPECT_FALSE(fs::exists(folder_ / "padmappings.txt"));
    // The hat's up chose the pad; right, added while up is held, is what Up gets.
    Report("raw 7 hat 0 3");
    EXPECT_EQ(model().InputOf("Up"), "h0.2");
    ASSERT_EQ(StorePadMapping(folder_.string(), "0300000079000000110000000001000a,Other,a:b1,"),
              "");
    ASSERT_EQ(StoreCircuitsRule(folder_.string(), 0, "port:usb-1/input0"), "");
    ASSERT_EQ(model().Store(), "");
    const std::string mappings = ReadAll(folder_ / "padmappings.txt");
    EXPECT_NE(mappings.find(std::string(kGuid) + ",SFC  Controller,dpup:h0.2,platform:Linux,\n"),
              std::string::npos);
    EXPECT_NE(mappings.find("Other"), std::string::npos);
    const std::string circuits = ReadAll(folder_ / "circuits.ini");
    // One place plays one pad: SNES Pad 1 gives it up.
    EXPECT_NE(circuits.find("SNESPad1=\n"), std::string::npos) << circuits;
    EXPECT_NE(circuits.find("SideWinder=port:usb-1/input0\n"), std::string::npos) << circuits;
    std::vector<std::string> problems;
    EXPECT_EQ(ReadCircuits(folder_.string(), problems).pads[2], "port:usb-1/input0");
    EXPECT_TRUE(problems.empty());

    ASSERT_EQ(model().RestoreKnownLayout(), "");
    const std::string after = ReadAll(folder_ / "padmappings.txt");
    EXPECT_EQ(after.find(std::string(kGuid) + ",SFC  Controller"), std::string::npos);
    EXPECT_NE(after.find("Other"), std::string::npos);
    // Unplugged while taught: choose again.
    Report("unplug 7");
    EXPECT_EQ(model().stage(), PadSetupModel::Stage::ChoosePad);
}

TEST(CircuitsRule, KeepsCommentsAndOtherRulesAndAddsAMissingSection) {
    const fs::path folder = fs::temp_directory_path() / "zandrel-circuits-rule";
    fs::remove_all(folder);
    fs::create_directories(folder);
    {
        std::ofstream out(folder / "circuits.ini");
        out << "; mine\r\n[Other]\r\nSNESPad2=x\r\n";
    }
    ASSERT_EQ(StoreCircuitsRule(folder.string(), 1, "name:Pad"), "");
    EXPECT_EQ(ReadAll(folder / "circuits.ini"),
              "; mine\n[Other]\nSNESPad2=x\n[Pads]\nSNESPad2=name:Pad\n");
    fs::remove_all(folder);
}

}  // namespace
}  // namespace zandrel
