// SNESKey9X for Linux: maps game pads to keys by a Zandrel profile, in a
// window that Zandrel drives over their channel (or, as any SNESKey9X, finds
// by its title and drives with keystrokes).
#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <cstdio>
#include <optional>
#include <string>

#include "CompanionWindow.h"
#include "ExitOnSignal.h"
#include "RequestChannel.h"
#include "linux/QtDisplay.h"
#include "mapping/PadMapping.h"
#include "mapping/SetupOptions.h"

namespace {

// What the command line asks for; read before anything starts, so that a
// mistake or --help needs no display.
struct CommandLine {
    QString profile;  // absolute, "" for none
    QString virtualPads;
};

// Nothing when the program ends here with `status`.
std::optional<CommandLine> ReadCommandLine(int argc, char* argv[], int& status) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Maps game pads to keys by a Zandrel profile."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version(QStringLiteral("version"),
                                     QStringLiteral("Displays version information."));
    parser.addOption(version);
    const QCommandLineOption virtualPads(
        QStringLiteral("virtual-pads"),
        QStringLiteral("Virtual pads fed by the lines of FILE (a file or named pipe) instead of "
                       "real pads."),
        QStringLiteral("FILE"));
    parser.addOption(virtualPads);
    parser.addPositionalArgument(QStringLiteral("profile"),
                                 QStringLiteral("The profile to map (.ski or .ini)."));
    status = 2;
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "sneskey9x: %s\n", qPrintable(parser.errorText()));
        return std::nullopt;
    }
    if (parser.isSet(help)) {
        // Without an application object the parser does not know the name.
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), QStringLiteral("sneskey9x"));
        std::fputs(qPrintable(text), stdout);
        status = 0;
        return std::nullopt;
    }
    if (parser.isSet(version)) {
        std::printf("sneskey9x (Zandrel) %d.%d.%d\n", ZANDREL_VERSION_MAJOR, ZANDREL_VERSION_MINOR,
                    ZANDREL_VERSION_PATCH);
        status = 0;
        return std::nullopt;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) {
        std::fprintf(stderr, "sneskey9x: one profile at a time, not %lld\n",
                     static_cast<long long>(positional.size()));
        return std::nullopt;
    }
    CommandLine line;
    if (!positional.isEmpty()) line.profile = QFileInfo(positional[0]).absoluteFilePath();
    line.virtualPads = parser.value(virtualPads);
    return line;
}

}  // namespace

int main(int argc, char* argv[]) {
    using namespace zandrel::companion;
    int status = 0;
    const std::optional<CommandLine> line = ReadCommandLine(argc, argv, status);
    if (!line) return status;
    const QString& profile = line->profile;
    // Before any thread: the guard lets go of held keys even after a kill -9.
    StartKeyGuard();
    std::optional<zandrel::ExitWithoutDisplay> withoutDisplay(std::in_place, "sneskey9x");
    QApplication app(argc, argv);
    withoutDisplay.reset();
    QApplication::setApplicationName(QStringLiteral("sneskey9x"));
    QApplication::setOrganizationName(QStringLiteral("Zandrel"));

    // One SNESKey9X of a user maps on a display: two would type each press
    // twice. Another that runs, or starts at this moment, takes the profile
    // over (or, without one, just comes to the front), and one that nobody
    // could reach does not map at all.
    RequestChannel channel;
    std::string unreachable;
    switch (channel.ListenOrHandOver(profile, unreachable)) {
        case zandrel::Claim::Listening:
            break;
        case zandrel::Claim::HandedOver:
            return 0;
        case zandrel::Claim::Unanswered:
            std::fputs(
                "sneskey9x: the SNESKey9X that runs on this display does not answer; this one "
                "ends, so that no press is typed twice\n",
                stderr);
            return 1;
        case zandrel::Claim::Failed:
            std::fprintf(stderr,
                         "sneskey9x: its socket cannot be made (%s), so neither Zandrel nor a "
                         "later start could reach it: it ends\n",
                         unreachable.c_str());
            return 1;
    }

    std::vector<std::string> setupProblems;
    MappingOptions options =
        MappingOptionsFromSetup(zandrel::kSnesKey9xSetupFileName, setupProblems);
    options.virtualPads = line->virtualPads.toStdString();
    CompanionWindow window(std::move(options));
    for (const std::string& problem : setupProblems)
        window.AddSetupProblem(QString::fromStdString(problem));
    channel.Serve(window);
    if (!profile.isEmpty()) window.OpenProfile(profile);
    window.show();
    QuitEventLoopOnSignals();
    return app.exec();
}
