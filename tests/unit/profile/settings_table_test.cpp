// The settings table: each yes/no key by its own rule, and the mode.
#include <gtest/gtest.h>

#include "doubles/MemorySettingsStore.h"
#include "profile/CommandError.h"
#include "profile/Settings.h"

namespace zandrel {
namespace {

TEST(SettingsTableTest, EachYesNoKeyCountsByItsRule) {
    test::MemorySettingsStore store;
    Settings settings(store);
    // Only "True" counts for these; anything but "False" for "Validate" and "Abuse".
    for (const YesNoSetting* onlyTrue :
         {&setting::LoadLast, &setting::Activate, &setting::CloseS, &setting::Min2Tray,
          &setting::TabMode, &setting::SWEnabled}) {
        for (const char* text : {"", "true", "1", "yes"}) {
            store.values[onlyTrue->key] = text;
            EXPECT_FALSE(settings.Yes(*onlyTrue)) << onlyTrue->key << " " << text;
        }
        store.values[onlyTrue->key] = "True";
        EXPECT_TRUE(settings.Yes(*onlyTrue)) << onlyTrue->key;
    }
    for (const YesNoSetting* unlessFalse : {&setting::Validate, &setting::Abuse}) {
        for (const char* text : {"", "True", "false", "0"}) {
            store.values[unlessFalse->key] = text;
            EXPECT_TRUE(settings.Yes(*unlessFalse)) << unlessFalse->key << " " << text;
        }
        store.values[unlessFalse->key] = "False";
        EXPECT_FALSE(settings.Yes(*unlessFalse)) << unlessFalse->key;
    }
}

// A row is read by its type only: a text or a number row is no yes/no, and a
// yes/no row is no text.
template <class Row>
concept ReadsAsYes = requires(const Settings& settings, const Row& row) {
    settings.Yes(row);
};
template <class Row>
concept ReadsAsText = requires(const Settings& settings, const Row& row) {
    settings.Text(row);
};
static_assert(ReadsAsYes<YesNoSetting> && !ReadsAsYes<TextSetting> && !ReadsAsYes<ColorSetting> &&
              !ReadsAsYes<NumberSetting>);
static_assert(ReadsAsText<TextSetting> && !ReadsAsText<YesNoSetting> && !ReadsAsText<ColorSetting>);

// MinOnRun is read as the original program converts a text to yes or no.
TEST(SettingsTableTest, MinOnRunIsYesNoOrFailure) {
    test::MemorySettingsStore store;
    Settings settings(store);
    const auto minOnRun = [&](const char* text) {
        store.values[setting::MinOnRun.key] = text;
        return settings.Yes(setting::MinOnRun);
    };
    for (const char* yes : {"True", "true", "TRUE", "1", "-1", "2.5", " 3 ", "0.01", ".5", "1e3",
                            "+.5", "1.", "2E-3", "0.000001"})
        EXPECT_TRUE(minOnRun(yes)) << yes;
    for (const char* no : {"False", "false", "fALSE", "0", "-0", "0.0", "0e5", " 0 ", "00.00e+7"})
        EXPECT_FALSE(minOnRun(no)) << no;
    for (const char* bad : {"", " ", "yes", "no", "1x", "0x1", "inf", "1,5", "--1", ".", "1e", "e5",
                            "1.2.3", "1 2", "\t1", "1e+"})
        EXPECT_THROW(minOnRun(bad), CommandError) << '"' << bad << '"';
}

TEST(SettingsTableTest, TheStoredModeAndItsDefaultProfile) {
    test::MemorySettingsStore store;
    Settings settings(store);
    const struct {
        const char* stored;
        Mode mode;
        const char* profile;
    } cases[] = {{"Dos", Mode::Dos, "Default.ini"},
                 {"9X", Mode::NineX, "Default.ski"},
                 {"dos", Mode::Other, "Default.ski"},
                 {"", Mode::Other, "Default.ski"}};
    for (const auto& c : cases) {
        store.values["Mode"] = c.stored;
        EXPECT_EQ(settings.StoredMode(), c.mode) << c.stored;
        EXPECT_STREQ(DefaultProfileName(settings.StoredMode()), c.profile) << c.stored;
    }
    settings.StoreMode(Mode::NineX);
    EXPECT_EQ(store.values["Mode"], "9X");
}

TEST(SettingsTableTest, StartUpFillsOnlyEmptyKeysAndTheQuickButtonFollowsTheMode) {
    test::MemorySettingsStore store;
    Settings settings(store);
    store.values["Mode"] = "9X";
    store.values["Pad1Color"] = "SnesBlack.gif";
    settings.StoreStartupDefaults([](std::string_view name) { return "/p/" + std::string(name); });
    EXPECT_EQ(store.values["Pad1Color"], "SnesBlack.gif");
    EXPECT_EQ(store.values["QB1"], "9X Mode");
    EXPECT_EQ(store.values["LastLoad"], "/p/Default.ini");
    EXPECT_EQ(store.values["Mode"], "9X");
    for (const char* untouched : {"Validate", "MinOnRun", "TabMode", "FontSize"})
        EXPECT_FALSE(store.Has(untouched)) << untouched;
}

}  // namespace
}  // namespace zandrel
