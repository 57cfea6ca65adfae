// Reading and saving a full profile: LoadSettings on a file with all three
// pads, every diagonal and both tails, and SaveSet of that profile with the
// validator switched off.
#include <benchmark/benchmark.h>

#include "doubles/TestSession.h"
#include "files/ProfileReader.h"
#include "files/ProfileWriter.h"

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

}  // namespace
}  // namespace zandrel
