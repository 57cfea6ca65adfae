// Which control each button of a real pad plays, from the mappings the
// companions read (SDL's built-in ones with buttons by position, the shipped
// database, Zandrel's own lines) and the raw order for pads none knows. The
// pads are described by the evdev codes and ranges their kernel drivers give.
#include <SDL.h>
#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include <fstream>
#include <map>
#include <optional>

#include "padinput/KnownPads.h"
#include "padinput/PadBindings.h"
#include "padinput/SdlPads.h"

namespace zandrel::companion {
namespace {

// One pad model as data: what its driver reports (keys, axes) and what ExpectByPosition should
// read from it (buttons, hat, triggerAxes). The GUID only serves to look up a mapping, so the
// expectations are independent of the mapping's text.
struct TestPad {
    const char* label;
    const char* guid;  // as SDL builds it from bus, vendor, product and version
    std::vector<int> keys;
    std::vector<DeviceCapabilities::Axis> axes;
    std::map<Control, int> buttons;  // where each control's button is
    bool hat;                        // the d-pad as a hat, else on ABS_X and ABS_Y
    // Only for triggers that are axes, which are tested by moving the axis to 255. Triggers that
    // are plain buttons belong in `buttons`, as for kSn30Pro.
    std::map<Control, int> triggerAxes = {};
};

// The codes run on without a gap from BTN_TRIGGER, so raw button i is BTN_TRIGGER + i: with a
// count of 10, raw 8 is BTN_BASE3 and raw 9 is BTN_BASE4.
std::vector<int> JoystickButtons(int count) {
    std::vector<int> codes;
    for (int i = 0; i < count; ++i) codes.push_back(BTN_TRIGGER + i);
    return codes;
}

// Each entry starts with code, minimum and maximum. With 0 to 255, Values puts the centre at (0 +
// 255) / 2 = 127; Left and Up lie towards 0, Right and Down towards 255.
const std::vector<DeviceCapabilities::Axis> kAxisDpad = {{ABS_X, 0, 255, 0, 15, 0},
                                                         {ABS_Y, 0, 255, 0, 15, 0}};

// Raw X=0 A=1 B=2 Y=3 L=4 R=5 Select=8 Start=9: the usual SNES replica.
const std::map<Control, int> kReplicaButtons = {
    {Control::North, BTN_TRIGGER},     {Control::East, BTN_THUMB},
    {Control::South, BTN_THUMB2},      {Control::West, BTN_TOP},
    {Control::LeftShoulder, BTN_TOP2}, {Control::RightShoulder, BTN_PINKIE},
    {Control::Back, BTN_BASE3},        {Control::Start, BTN_BASE4}};

const TestPad kDragonRise = {"DragonRise 0079:0011 v0110",
                             "03000000790000001100000010010000",
                             JoystickButtons(10),
                             kAxisDpad,
                             kReplicaButtons,
                             false};
// Same pad as kDragonRise but for the version in the GUID. The GUID holds its numbers low byte
// first, so v0100 appears as 0001 where v0110 appears as 1001, and the two need not find the same
// mapping entry.
const TestPad kDragonRiseOld = {"DragonRise 0079:0011 v0100",
                                "03000000790000001100000000010000",
                                JoystickButtons(10),
                                kAxisDpad,
                                kReplicaButtons,
                                false};
const TestPad kSfc = {"SFC Controller 081f:e401",
                      "030000001f08000001e4000010010000",
                      JoystickButtons(10),
                      kAxisDpad,
                      kReplicaButtons,
                      false};
// Its raw 0 is east and raw 1 south, where the replicas have north and east. Read in the raw
// order, its buttons would come out in the wrong places, so this pad shows that the mapping is
// really used.
const TestPad kIBuffalo = {"iBuffalo 0583:2060",
                           "03000000830500006020000010010000",
                           JoystickButtons(8),
                           kAxisDpad,
                           {{Control::East, BTN_TRIGGER},
                            {Control::South, BTN_THUMB},
                            {Control::North, BTN_THUMB2},
                            {Control::West, BTN_TOP},
                            {Control::LeftShoulder, BTN_TOP2},
                            {Control::RightShoulder, BTN_PINKIE},
                            {Control::Back, BTN_BASE},
                            {Control::Start, BTN_BASE2}},
                           false};
// Unlike the replicas it has a hat for the d-pad, sticks with a signed range that rest at 0, and
// triggers that are axes resting at 0, the low end of their range.
const TestPad kXbox360 = {"Xbox 360 045e:028e",
                          "030000005e0400008e02000014010000",
                          {BTN_A, BTN_B, BTN_X, BTN_Y, BTN_TL, BTN_TR, BTN_SELECT, BTN_START,
                           BTN_MODE, BTN_THUMBL, BTN_THUMBR},
                          {{ABS_X, -32768, 32767, 16, 128, 0},
                           {ABS_Y, -32768, 32767, 16, 128, 0},
                           {ABS_Z, 0, 255, 0, 0, 0},
                           {ABS_RX, -32768, 32767, 16, 128, 0},
                           {ABS_RY, -32768, 32767, 16, 128, 0},
                           {ABS_RZ, 0, 255, 0, 0, 0},
                           {ABS_HAT0X, -1, 1, 0, 0, 0},
                           {ABS_HAT0Y, -1, 1, 0, 0, 0}},
                          // xpad's west button is BTN_X, its north one BTN_Y.
                          {{Control::South, BTN_A},
                           {Control::East, BTN_B},
                           {Control::West, BTN_X},
                           {Control::North, BTN_Y},
                           {Control::LeftShoulder, BTN_TL},
                           {Control::RightShoulder, BTN_TR},
                           {Control::Back, BTN_SELECT},
                           {Control::Start, BTN_START}},
                          true,
                          {{Control::LeftTrigger, ABS_Z}, {Control::RightTrigger, ABS_RZ}}};
// BTN_C and BTN_Z play no control here but must stay in the key list, because they take up button
// numbers: BTN_X is button 3 and BTN_TL button 6. Without them the numbers in a mapping would
// point at the wrong codes. The triggers are expected on BTN_TL2 and BTN_TR2, although the pad
// reports ABS_GAS and ABS_BRAKE too.
const TestPad kSn30Pro = {"8BitDo SN30 Pro D-input 2dc8:6001",
                          "03000000c82d00000160000011010000",
                          {BTN_A, BTN_B, BTN_C, BTN_X, BTN_Y, BTN_Z, BTN_TL, BTN_TR, BTN_TL2,
                           BTN_TR2, BTN_SELECT, BTN_START, BTN_MODE, BTN_THUMBL, BTN_THUMBR},
                          {{ABS_X, 0, 255, 0, 0, 0},
                           {ABS_Y, 0, 255, 0, 0, 0},
                           {ABS_Z, 0, 255, 0, 0, 0},
                           {ABS_RZ, 0, 255, 0, 0, 0},
                           {ABS_GAS, 0, 255, 0, 0, 0},
                           {ABS_BRAKE, 0, 255, 0, 0, 0},
                           {ABS_HAT0X, -1, 1, 0, 0, 0},
                           {ABS_HAT0Y, -1, 1, 0, 0, 0}},
                          // In HID order: its A (east) first, B (south) second, X (north) before Y.
                          {{Control::East, BTN_A},
                           {Control::South, BTN_B},
                           {Control::North, BTN_X},
                           {Control::West, BTN_Y},
                           {Control::LeftShoulder, BTN_TL},
                           {Control::RightShoulder, BTN_TR},
                           {Control::LeftTrigger, BTN_TL2},
                           {Control::RightTrigger, BTN_TR2},
                           {Control::Back, BTN_SELECT},
                           {Control::Start, BTN_START}},
                          true};
// No mapping knows it: read in the replica's raw order.
const TestPad kUnknown = {"unknown replica 1234:5678",
                          "03000000341200007856000010010000",
                          JoystickButtons(10),
                          kAxisDpad,
                          kReplicaButtons,
                          false};

// A pad at rest, its values as the kernel holds them.
struct Values {
    // Both arrays cover the whole code range, so an evdev code is the index itself and needs no
    // translation to a button or axis number.
    std::vector<bool> keys = std::vector<bool>(KEY_CNT, false);
    std::vector<int> axes = std::vector<int>(ABS_CNT, 0);
    // Order matters: the first loop centres all axes, then the next two set back to 0 those that
    // rest at the low end. A range with a negative minimum rests at 0, one such as 0 to 255 at
    // 127.
    explicit Values(const TestPad& pad) {
        for (const auto& axis : pad.axes)
            axes[axis.code] =
                axis.minimum == -1 || axis.minimum < 0 ? 0 : (axis.minimum + axis.maximum) / 2;
        // Left at the centre, 127 of 255, an Xbox 360 trigger would look half pulled on a pad that
        // nobody touches.
        for (const auto& [control, axis] : pad.triggerAxes) axes[axis] = 0;
        // kSn30Pro has its triggers in `buttons`, so the loop over triggerAxes does not reach
        // these two axes.
        for (const auto& axis : pad.axes)
            if (axis.code == ABS_GAS || axis.code == ABS_BRAKE) axes[axis.code] = 0;
    }
};

// SDL started as the companions start it, with the shipped database when the
// build has it, and the mapping line it then gives for a GUID ("" for none).
class PadBindingsTest : public ::testing::Test {
  protected:
    // Has to run before MappingOf, which asks SDL for what was loaded here. Without the database,
    // only SDL's built-in entries and Zandrel's own lines are there to be found.
    void Start(bool withDatabase) {
        SdlPads::MappingSources sources;
        if (withDatabase) sources.database = InstalledPadDatabaseForTests();
        for (auto line : OwnPadMappings()) sources.lines.emplace_back(line);
        std::string error;
        pads_.emplace();
        ASSERT_TRUE(pads_->Init(true, nullptr, sources, error)) << error;
    }
    void TearDown() override { pads_.reset(); }
    static std::string InstalledPadDatabaseForTests() { return ZANDREL_TEST_PAD_DATABASE; }
    // SDL hands over a string that the caller must release with SDL_free, hence the copy into
    // `text` first. A GUID without a mapping gives null, which becomes "" and sends
    // ExpectByPosition to the raw order.
    static std::string MappingOf(const char* guid) {
        char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid));
        std::string text = mapping ? mapping : "";
        SDL_free(mapping);
        return text;
    }

    std::optional<SdlPads> pads_;
};

// Plays the pad through a ControlReader: at rest, then with one button or trigger at a time, then
// with a diagonal. It compares the whole ControlState, so a press that sets a second control fails
// just as one that sets the wrong control does. `known` says whether the bindings should come from
// a mapping or from the raw order.
void ExpectByPosition(const TestPad& pad, const std::string& mapping, bool known) {
    SCOPED_TRACE(pad.label);
    DeviceCapabilities caps{pad.keys, pad.axes};
    ControlReader reader(mapping.empty() ? RawBindings(caps) : BindingsOfMapping(mapping, caps),
                         caps);
    EXPECT_EQ(reader.Bindings().fromMapping, known) << mapping;
    const Values rest(pad);
    // At rest nothing may be held; this catches an axis whose resting value is taken for a press,
    // such as a trigger at 0 or a stick at 127.
    EXPECT_EQ(reader.Read(rest.keys, rest.axes), ControlState()) << mapping;
    for (const auto& [control, code] : pad.buttons) {
        // Starts from rest again for each button, so that the one before is no longer held.
        Values pressed(pad);
        pressed.keys[code] = true;
        ControlState want;
        want.set(static_cast<int>(control));
        EXPECT_EQ(reader.Read(pressed.keys, pressed.axes), want)
            << "control " << static_cast<int>(control) << " on code " << code << ", " << mapping;
    }
    for (const auto& [control, axis] : pad.triggerAxes) {
        Values pressed(pad);
        pressed.axes[axis] = 255;
        ControlState want;
        want.set(static_cast<int>(control));
        EXPECT_EQ(reader.Read(pressed.keys, pressed.axes), want) << "trigger " << axis;
    }
    // Up and Right at once, as one report.
    Values diagonal(pad);
    // Right is the high end of X and Up the low end of Y: 1 and -1 on a hat, 255 and 0 on the
    // axes.
    diagonal.axes[pad.hat ? ABS_HAT0X : ABS_X] = pad.hat ? 1 : 255;
    diagonal.axes[pad.hat ? ABS_HAT0Y : ABS_Y] = pad.hat ? -1 : 0;
    ControlState want;
    want.set(static_cast<int>(Control::Up));
    want.set(static_cast<int>(Control::Right));
    EXPECT_EQ(reader.Read(diagonal.keys, diagonal.axes), want) << mapping;
}

TEST_F(PadBindingsTest, EveryPadKindPlaysItsButtonsByPosition) {
    // The database is fetched by a script and may be absent; the test is then skipped rather than
    // failed.
    if (!std::ifstream(ZANDREL_TEST_PAD_DATABASE))
        GTEST_SKIP() << "no " << ZANDREL_TEST_PAD_DATABASE << " (scripts/fetch-pad-database.sh)";
    Start(true);
    for (const TestPad* pad :
         {&kDragonRise, &kDragonRiseOld, &kSfc, &kIBuffalo, &kXbox360, &kSn30Pro})
        ExpectByPosition(*pad, MappingOf(pad->guid), true);
    // Expects that no source has a mapping for this GUID. The buttons must still come out right,
    // since RawBindings reads them in the replica order that kUnknown was given.
    ExpectByPosition(kUnknown, MappingOf(kUnknown.guid), false);
}

TEST_F(PadBindingsTest, SdlsOwnEntriesGoByPositionToo) {
    // Without the database: SDL 2.26's built-in entries, whose Nintendo-layout
    // ones would follow the printed letters if the hint were left at 1.
    Start(false);
    // Only four pads here; kDragonRiseOld and kSn30Pro are tested with the database alone.
    for (const TestPad* pad : {&kDragonRise, &kIBuffalo, &kXbox360, &kSfc})
        ExpectByPosition(*pad, MappingOf(pad->guid), true);
}

TEST(PadBindings, AUserLineReplacesTheShippedOne) {
    // The user's line comes last; here one that swaps south and east.
    SdlPads::MappingSources sources;
    for (auto line : OwnPadMappings()) sources.lines.emplace_back(line);
    // On this pad raw 1 is east and raw 2 south; a:b1 and b:b2 turn that round, as SDL's "a" is
    // the south button and "b" the east one. Pushed after Zandrel's own lines, it has to win over
    // an earlier line for the same GUID.
    sources.lines.push_back(
        "030000001f08000001e4000010010000,Mine,a:b1,b:b2,x:b3,y:b0,dpup:-a1,dpdown:+a1,"
        "dpleft:-a0,dpright:+a0,platform:Linux,");
    SdlPads pads;
    std::string error;
    ASSERT_TRUE(pads.Init(true, nullptr, sources, error)) << error;
    char* mapping = SDL_GameControllerMappingForGUID(
        SDL_JoystickGetGUIDFromString("030000001f08000001e4000010010000"));
    // Stops the test here if SDL has no mapping, before the pointer is used below.
    ASSERT_NE(mapping, nullptr);
    const DeviceCapabilities caps{JoystickButtons(10), kAxisDpad};
    ControlReader reader(BindingsOfMapping(mapping, caps), caps);
    SDL_free(mapping);
    Values pressed(kSfc);
    // Reads as East in kReplicaButtons, so South can only come from the user's line.
    pressed.keys[BTN_THUMB] = true;  // raw 1
    ControlState south;
    south.set(static_cast<int>(Control::South));
    EXPECT_EQ(reader.Read(pressed.keys, pressed.axes), south);
}

TEST(PadBindings, SdlNumberingOfADevice) {
    // Buttons from BTN_JOYSTICK up, then those below; digital hats apart from
    // the axes; an analog pair on the hat codes stays axes.
    DeviceCapabilities caps;
    // KEY_A stands first in the list but lies below BTN_JOYSTICK, which is the same code as
    // BTN_TRIGGER, so it gets the last number, 2.
    caps.keys = {KEY_A, BTN_TRIGGER, BTN_SOUTH};
    // The range decides what a hat code is. The ABS_HAT0 pair, -1 to 1, becomes one hat, listed by
    // its X code and without an axis number; the ABS_HAT1 pair, -100 to 100, becomes axes 1 and 2
    // after ABS_X.
    caps.axes = {{ABS_X, -100, 100, 4, 8, 0},
                 {ABS_HAT0X, -1, 1, 0, 0, 0},
                 {ABS_HAT0Y, -1, 1, 0, 0, 0},
                 {ABS_HAT1X, -100, 100, 4, 8, 0},
                 {ABS_HAT1Y, -100, 100, 4, 8, 0}};
    const SdlNumbering numbering = NumberLikeSdl(caps);
    EXPECT_EQ(numbering.buttons, (std::vector<int>{BTN_TRIGGER, BTN_SOUTH, KEY_A}));
    EXPECT_EQ(numbering.hats, (std::vector<int>{ABS_HAT0X}));
    EXPECT_EQ(numbering.axes, (std::vector<int>{ABS_X, ABS_HAT1X, ABS_HAT1Y}));
}

// Needs no SDL: the lines are made up and go straight to BindingsOfMapping, with a short GUID and
// name only to fill the first two fields.
TEST(PadBindings, MappingInputsOfEveryForm) {
    const DeviceCapabilities caps{{BTN_TRIGGER, BTN_THUMB},
                                  {{ABS_X, 0, 255}, {ABS_Y, 0, 255}, {ABS_Z, 0, 255}}};
    const struct {
        const char* field;
        int axis;  // ABS code moved
        int value;
        bool down;
    } cases[] = {
        {"lefttrigger:a2", ABS_Z, 200, true},   {"lefttrigger:a2", ABS_Z, 100, false},
        {"lefttrigger:+a2", ABS_Z, 200, true},  {"lefttrigger:+a2", ABS_Z, 170, false},
        {"lefttrigger:-a2", ABS_Z, 30, true},   {"lefttrigger:a2~", ABS_Z, 30, true},
        {"lefttrigger:a2~", ABS_Z, 200, false}, {"lefttrigger:a9", ABS_Z, 255, false},
    };
    for (const auto& c : cases) {
        const std::string line = std::string("0300,x,") + c.field + ",";
        ControlReader reader(BindingsOfMapping(line, caps), caps);
        std::vector<bool> keys(KEY_CNT, false);
        // 128 is about the centre, so the axes that the case does not move stay neutral.
        std::vector<int> axes(ABS_CNT, 128);
        axes[c.axis] = c.value;
        EXPECT_EQ(reader.Read(keys, axes)[static_cast<int>(Control::LeftTrigger)], c.down)
            << c.field << " at " << c.value;
    }
    // The left stick beyond half its travel is the d-pad; "~" turns it round.
    ControlReader stick(BindingsOfMapping("0300,x,leftx:a0,lefty:a1~,", caps), caps);
    std::vector<bool> keys(KEY_CNT, false);
    std::vector<int> axes(ABS_CNT, 128);
    // X at 10 is far to the left. Y at 250 would be Down, but lefty:a1~ reverses it to about 5,
    // which is Up.
    axes[ABS_X] = 10;
    axes[ABS_Y] = 250;
    ControlState want;
    want.set(static_cast<int>(Control::Left));
    want.set(static_cast<int>(Control::Up));
    EXPECT_EQ(stick.Read(keys, axes), want);
}

}  // namespace
}  // namespace zandrel::companion
