// The settings table: each yes/no key by its own rule, and the mode.
#include <gtest/gtest.h>

#include "doubles/MemorySettingsStore.h"
#include "profile/Settings.h"

namespace zandrel {
namespace {

TEST(SettingsTableTest, EachYesNoKeyCountsByItsRule) {
    test::MemorySettingsStore store;
    // Settings reads the store at each call, so the raw text can be changed between the checks
    // below.
    Settings settings(store);
    // Only "True" counts for these; anything but "False" for "Validate" and "Abuse".
    for (const Setting* onlyTrue : {&setting::LoadLast, &setting::Activate, &setting::CloseS,
                                    &setting::Min2Tray, &setting::TabMode, &setting::SWEnabled}) {
        // The comparison is exact: "true" in lower case and an empty value both mean no.
        for (const char* text : {"", "true", "1", "yes"}) {
            store.values[onlyTrue->key] = text;
            EXPECT_FALSE(settings.Yes(*onlyTrue)) << onlyTrue->key << " " << text;
        }
        store.values[onlyTrue->key] = "True";
        EXPECT_TRUE(settings.Yes(*onlyTrue)) << onlyTrue->key;
    }
    for (const Setting* unlessFalse : {&setting::Validate, &setting::Abuse}) {
        // These keys lean the other way: an empty value means yes, and so does "false" in lower
        // case.
        for (const char* text : {"", "True", "false", "0"}) {
            store.values[unlessFalse->key] = text;
            EXPECT_TRUE(settings.Yes(*unlessFalse)) << unlessFalse->key << " " << text;
        }
        store.values[unlessFalse->key] = "False";
        EXPECT_FALSE(settings.Yes(*unlessFalse)) << unlessFalse->key;
    }
}

TEST(SettingsTableTest, TheStoredModeAndItsDefaultProfile) {
    test::MemorySettingsStore store;
    Settings settings(store);
    // The stored mode is compared exactly, so "dos" is Mode::Other and not Mode::Dos. Other shares
    // the default profile "Default.ski" with NineX.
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
    // Stored as "9X", the same text that was read back as NineX above.
    settings.StoreMode(Mode::NineX);
    EXPECT_EQ(store.values["Mode"], "9X");
}

TEST(SettingsTableTest, StartUpFillsOnlyEmptyKeysAndTheQuickButtonFollowsTheMode) {
    test::MemorySettingsStore store;
    Settings settings(store);
    // Set before the defaults are filled in, because the text for QB1 is made from the mode; with
    // an empty store it would be Dos.
    store.values["Mode"] = "9X";
    store.values["Pad1Color"] = "SnesBlack.gif";
    // The callback turns a file name into a full path, so "Default.ini" is stored as
    // "/p/Default.ini". Pad1Color and Mode already hold something and are left as they are.
    settings.StoreStartupDefaults([](std::string_view name) { return "/p/" + std::string(name); });
    EXPECT_EQ(store.values["Pad1Color"], "SnesBlack.gif");
    EXPECT_EQ(store.values["QB1"], "9X Mode");
    EXPECT_EQ(store.values["LastLoad"], "/p/Default.ini");
    EXPECT_EQ(store.values["Mode"], "9X");
    // The filling passes over these keys, so they stay missing. FontSize, for one, gets its first
    // value from OpeningFontSize.
    for (const char* untouched : {"Validate", "MinOnRun", "TabMode", "FontSize"})
        EXPECT_FALSE(store.Has(untouched)) << untouched;
}

}  // namespace
}  // namespace zandrel
