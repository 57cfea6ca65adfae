// Maps pads with a profile given on the command line, so that tests can run
// the companions' whole runtime without a profile file:
//   pad_mapping_driver [--key-guard] [--output auto|uinput|xtest]
//       [--virtual-pads FILE] [--pad1 RULE] [--pad2 RULE] [--pad3 RULE]
//       [--pad-database FILE] [--pad-mapping LINE]...
//       SLOT=KEYS...
// It prints "ready", then "pads" with each profile pad's device whenever that
// changes, and maps until standard input ends or a SIGINT or SIGTERM comes,
// releasing every key.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

#include "mapping/PadMapping.h"

using namespace zandrel;
using namespace zandrel::companion;

namespace {

void Ignore(int) {}

std::mutex printing;

void Say(const std::string& line) {
    std::lock_guard lock(printing);
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--key-guard") == 0) StartKeyGuard();

    Profile profile;
    MappingOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--key-guard") continue;
        if (arg == "--output" && hasValue) {
            const std::string kind = argv[++i];
            options.output = kind == "xtest"    ? KeyOutputKind::XTest
                             : kind == "uinput" ? KeyOutputKind::Uinput
                                                : KeyOutputKind::Automatic;
        } else if (arg == "--pad-database" && hasValue) {
            options.padDatabase = argv[++i];
        } else if (arg == "--pad-mapping" && hasValue) {
            options.padMappings.push_back(argv[++i]);
        } else if (arg == "--virtual-pads" && hasValue) {
            options.virtualPads = argv[++i];
        } else if (arg.size() == 6 && arg.starts_with("--pad") && hasValue) {
            options.assignment.rules.at(arg[5] - '1') = argv[++i];
        } else if (const auto equals = arg.find('='); equals != std::string::npos) {
            if (!profile.SetSlot(arg.substr(0, equals), arg.substr(equals + 1))) {
                std::fprintf(stderr, "No slot %s\n", arg.substr(0, equals).c_str());
                return 2;
            }
        } else {
            std::fprintf(stderr, "Unknown argument %s\n", arg.c_str());
            return 2;
        }
    }

    struct sigaction action {};
    action.sa_handler = Ignore;  // only to interrupt the read below
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    std::string error;
    auto mapping = PadMapping::Start(profile, {true, true, true}, options, error);
    if (!mapping) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    auto& m = *mapping;
    auto report = [&m] {
        std::string line = "pads";
        for (const auto& pad : m.Pads())
            line += "\t" + (pad.connected ? pad.name + "@" + pad.place : std::string("-"));
        Say(line);
    };
    mapping->OnPadsChanged(report);
    if (!mapping->OutputNote().empty()) std::fprintf(stderr, "%s\n", mapping->OutputNote().c_str());
    report();
    Say("ready");

    char buffer[256];
    while (::read(0, buffer, sizeof buffer) > 0) {
    }
    mapping.reset();
    Say("stopped");
    return 0;
}
