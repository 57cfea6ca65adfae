#include <benchmark/benchmark.h>

#include "doubles/TestSession.h"
#include "keys/Validator.h"

namespace zandrel {
namespace {

// MaxValid over a full profile: every button and diagonal slot of all three
// pads holds several keys, with repeats, in three shift states; the locations
// of DOS mode exist, the game on drive C:.
void BM_MaxValidFullProfile(benchmark::State& state) {
    test::TestSession t;
    t.folder.Write("sneskey.exe", "");
    t.folder.Write("game.exe", "");
    t.settings.values["Mode"] = "Dos";
    t.settings.values["DosLocation"] = t.folder.File("sneskey.exe");
    // A DOS SNESKey reaches the game through drive C:.
    t.settings.values["DosDriveC"] = t.folder.File("");
    Profile& profile = t.session.profile;
    profile.SetProgName("C:\\GAME.EXE");
    const std::string definition =
        "a, Repeat b, Repeat(12) c, lshift;num5, Repeat(3) enter, F12, \";"
        "pgdn, Repeat :, <, numenter, x, y, z";
    for (Pad pad : kPads) {
        profile.SetNumShifts(pad, 2);
        for (std::size_t i = 0; i < PadButtons(pad).size(); ++i)
            profile.SetButtonAt(pad, static_cast<int>(i), definition);
        for (int d = 0; d < 4; ++d) profile.SetDiagonal(pad, static_cast<Diagonal>(d), definition);
    }
    for (auto _ : state) {
        const bool valid = MaxValid(t.session);
        if (!valid) state.SkipWithError("the profile should be valid");
        benchmark::DoNotOptimize(valid);
    }
}
BENCHMARK(BM_MaxValidFullProfile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zandrel
