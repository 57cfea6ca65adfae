// Reading and saving a full profile: LoadSettings on a file with all three
// pads, every diagonal and both tails, and SaveSet of that profile with the
// validator switched off. Then Open, Quick Save and a switch of profile in a
// folder of 10,000 profiles.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "doubles/TestSession.h"
#include "files/FileCommands.h"
#include "files/ProfileList.h"
#include "files/ProfileReader.h"
#include "files/ProfileWriter.h"
#include "profile/Files.h"

namespace zandrel {
namespace {

void FillFullProfile(Profile& profile) {
    for (Pad pad : kPads) {
        for (std::size_t i = 0; i < PadButtons(pad).size(); ++i)
            profile.SetButtonAt(pad, static_cast<int>(i), "Repeat(3) lshift, a; ctrl, b; c");
        for (int d = 0; d < 4; ++d) profile.SetDiagonal(pad, static_cast<Diagonal>(d), "num9");
        profile.SetNumShifts(pad, 2);
        profile.SetShifts(pad, "L;R");
    }
    profile.SetProgName("c:\\games\\go.exe");
    profile.SetXtra("-fast -nosound");
    profile.runBat = true;
}

void BM_LoadSettingsFullProfile(benchmark::State& state) {
    test::TestSession t;
    t.settings.values["Mode"] = "Dos";
    t.settings.values["Validate"] = "False";
    FillFullProfile(t.session.profile);
    const std::string path = t.folder.File("full.ini");
    SaveSet(t.session, path);
    t.session.shared.CurrentProfilePath = path;
    for (auto _ : state) benchmark::DoNotOptimize(LoadSettings(t.session, path));
}
BENCHMARK(BM_LoadSettingsFullProfile)->Unit(benchmark::kMicrosecond);

void BM_SaveSetFullProfile(benchmark::State& state) {
    test::TestSession t;
    t.settings.values["Mode"] = "Dos";
    t.settings.values["Validate"] = "False";
    FillFullProfile(t.session.profile);
    const std::string path = t.folder.File("full.ini");
    for (auto _ : state) benchmark::DoNotOptimize(SaveSet(t.session, path));
}
BENCHMARK(BM_SaveSetFullProfile)->Unit(benchmark::kMicrosecond);

// The file text alone, without the disk.
void BM_ProfileFileTextFull(benchmark::State& state) {
    test::TestSession t;
    FillFullProfile(t.session.profile);
    for (auto _ : state) benchmark::DoNotOptimize(ProfileFileText(t.session, "full.ini", false));
}
BENCHMARK(BM_ProfileFileTextFull)->Unit(benchmark::kMicrosecond);

// The file commands in a program folder of 10,000 profiles: each one reads the
// folder again and selects (reading) a profile, as the user sees it happen.
constexpr int kLargeFolder = 10000;

struct LargeFolder {
    LargeFolder() {
        t.settings.values["Mode"] = "Dos";
        t.settings.values["Validate"] = "False";
        FillFullProfile(t.session.profile);
        SaveSet(t.session, t.folder.File("Game00000.ini"));
        const std::string bytes = t.folder.Read("Game00000.ini");
        char name[32];
        for (int i = 1; i < kLargeFolder; ++i) {
            std::snprintf(name, sizeof name, "Game%05d.ini", i);
            t.folder.Write(name, bytes);
        }
        t.session.shared.CurrentProfilePath = t.folder.File("Game05000.ini");
        RefreshDir(t.session);
    }
    test::TestSession t;
};

void BM_ListProfileFilesLargeFolder(benchmark::State& state) {
    LargeFolder large;
    for (auto _ : state) benchmark::DoNotOptimize(ListProfileFiles(large.t.folder.path()));
}
BENCHMARK(BM_ListProfileFilesLargeFolder)->Unit(benchmark::kMillisecond);

// Open: the dialog's answer, the read and the refresh that reads it again.
void BM_OpenInLargeFolder(benchmark::State& state) {
    LargeFolder large;
    auto& t = large.t;
    for (auto _ : state) {
        t.prompts.fileAnswers.push_back(t.folder.File("Game07777.ini"));
        OpenCommand(t.session);
    }
    if (t.session.editor.profileList.size() < kLargeFolder) state.SkipWithError("not listed");
}
BENCHMARK(BM_OpenInLargeFolder)->Unit(benchmark::kMillisecond);

// Quick Save: the write, the refresh and the read back.
void BM_QuickSaveInLargeFolder(benchmark::State& state) {
    LargeFolder large;
    for (auto _ : state) QuickSaveCommand(large.t.session);
}
BENCHMARK(BM_QuickSaveInLargeFolder)->Unit(benchmark::kMillisecond);

// Switching: a choice in the profile list reads that profile.
void BM_SwitchProfileInLargeFolder(benchmark::State& state) {
    LargeFolder large;
    int index = 0;
    for (auto _ : state) {
        SelectProfileEntry(large.t.session, index);
        index = (index + 4099) % kLargeFolder;
    }
}
BENCHMARK(BM_SwitchProfileInLargeFolder)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zandrel
