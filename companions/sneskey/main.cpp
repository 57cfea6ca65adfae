// sneskey: maps game pads to keys by a profile while the profile's program
// runs, and ends with that program. See docs/sneskey.1.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Arguments.h"
#include "SnesKeyRun.h"
#include "mapping/PadMapping.h"
#include "mapping/SetupOptions.h"
#include "reporter/PadReporter.h"

namespace {

void Say(const std::string& text) {
    std::fprintf(stderr, "sneskey: %s\n", text.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zandrel::companion;
    SnesKeyArguments arguments;
    const std::string wrong =
        ParseArguments(std::vector<std::string>(argv + 1, argv + argc), arguments);
    if (!wrong.empty()) {
        Say(wrong);
        std::fputs(kUsage, stderr);
        return kRefused;
    }
    // These need no pads, no keys and no display.
    if (arguments.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (arguments.version) {
        std::printf("sneskey (Zandrel) %d.%d.%d\n", ZANDREL_VERSION_MAJOR, ZANDREL_VERSION_MINOR,
                    ZANDREL_VERSION_PATCH);
        return 0;
    }
    // The same for a SNESKey that Zandrel starts, which passes no options.
    // The pad reporter that Zandrel keeps running beside a run has a feed of
    // its own: the lines of a feed go to one reader only.
    if (const char* feed = std::getenv(arguments.reportPads ? "SNESKEY_REPORT_VIRTUAL_PADS"
                                                            : "SNESKEY_VIRTUAL_PADS");
        feed && arguments.virtualPads.empty())
        arguments.virtualPads = feed;
    if (arguments.reportPads) {
        // Types nothing, so it needs no key guard.
        std::vector<std::string> problems;
        MappingOptions options = MappingOptionsFromSetup(zandrel::kSnesKeySetupFileName, problems);
        options.virtualPads = arguments.virtualPads;
        return ReportPads(options, problems, stdout);
    }
    // Before any thread: the guard is a process of its own.
    StartKeyGuard();
    return RunSnesKey(arguments, Say);
}
