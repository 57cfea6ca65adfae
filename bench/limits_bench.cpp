// How Zandrel copes with what no real profile folder holds: a folder of
// 10,000 profiles, a 100 MB file and a 10 MB line.
#include <benchmark/benchmark.h>

#include <fstream>

#include "doubles/TestSession.h"
#include "files/ProfileList.h"
#include "files/ProfileReader.h"

namespace zandrel {
namespace {

void BM_RefreshDirWith10000Profiles(benchmark::State& state) {
    test::TestSession t;
    for (int i = 0; i < 10000; ++i) t.folder.Write("profile" + std::to_string(i) + ".ini", "");
    t.settings.values["Mode"] = "Dos";
    t.session.shared.SkipProfileLoad = true;
    t.session.shared.CurrentProfilePath = t.folder.File("profile5000.ini");
    for (auto _ : state) {
        RefreshDir(t.session);
        benchmark::DoNotOptimize(t.session.editor.profileList.data());
    }
}
BENCHMARK(BM_RefreshDirWith10000Profiles)->Unit(benchmark::kMillisecond);

void BM_LoadSettingsRefusesA100MBFile(benchmark::State& state) {
    test::TestSession t;
    {
        std::ofstream out(t.folder.File("huge.ini"), std::ios::binary);
        const std::string line(1000, 'x');
        for (int i = 0; i < 100 * 1000; ++i) out << line << "\r\n";
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadSettings(t.session, t.folder.File("huge.ini")));
}
BENCHMARK(BM_LoadSettingsRefusesA100MBFile)->Unit(benchmark::kMicrosecond);

void BM_LoadSettingsWithAOneMegabyteLine(benchmark::State& state) {
    // The longest line a profile within the size limit can hold.
    test::TestSession t;
    t.folder.Write("long.ini", "[SNES]\r\nA = " + std::string(kMaxProfileBytes - 16, 'a') + "\r\n");
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadSettings(t.session, t.folder.File("long.ini")));
}
BENCHMARK(BM_LoadSettingsWithAOneMegabyteLine)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zandrel
