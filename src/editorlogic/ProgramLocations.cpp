/*
 * Settles which path becomes a companion program's location, for the DOS and the Windows kind.
 * Browsing and choosing the built-in program both hand back a path and store nothing themselves,
 * so the caller puts the result in place. Browsing judges a file by how its name ends, while the
 * built-in choice depends on IsNativeProgram accepting the path.
 */
#include "editorlogic/ProgramLocations.h"

#include <filesystem>

#include "profile/Files.h"
#include "profile/Text.h"
#include "runner/OwnSnesKey9x.h"
#include "session/Session.h"

namespace zandrel {
namespace {

constexpr ProgramLocationRule kDosRule = {"Select SNESKEY.EXE Location", "sneskey.exe|sneskey.exe",
                                          "SNESKEY.EXE",
                                          "You must select a valid SnesKey.exe File"};
constexpr ProgramLocationRule kWindowsRule = {"Select SNESKEY9X.EXE Location",
                                              "sneskey9x.exe|sneskey9x.exe", "SNESKEY9X.EXE",
                                              "You must select a valid SnesKey9x.exe File"};

}  // namespace

const ProgramLocationRule& LocationRule(ProgramKind kind) {
    return kind == ProgramKind::Dos ? kDosRule : kWindowsRule;
}

// The length test turns away a path shorter than the name before its end is compared.
// "/dos/SnesKey.exe" passes for Dos, as its last 11 characters match, but not for Windows, where
// the last 13 are "s/SnesKey.exe".
bool IsProgramLocation(ProgramKind kind, const std::string& path) {
    const std::string_view required = LocationRule(kind).required;
    return path.size() >= required.size() &&
           EqualsNoCase(LastChars(path, required.size()), required);
}

std::string BrowseProgramLocation(Session& session, ProgramKind kind, const std::string& current) {
    const ProgramLocationRule& rule = LocationRule(kind);
    FileDialogOptions options;
    options.title = rule.title;
    options.filter = rule.filter;
    options.mustExist = true;
    // Each refusal leads back to the dialog with the same options, so Cancel is the only way out
    // without an acceptable file.
    while (true) {
        const auto chosen = session.prompts.OpenFile(options);
        if (!chosen) return current;
        if (IsProgramLocation(kind, *chosen)) return *chosen;
        session.prompts.Message(rule.refusal);
    }
}

const char* BuiltInCompanionName(ProgramKind kind) {
    return kind == ProgramKind::Dos ? "sneskey" : "sneskey9x";
}

// This path has no ".exe", so IsProgramLocation is false for it; IsBuiltInCompanion is the test
// that goes with it.
std::string BuiltInCompanionPath(const Session& session, ProgramKind kind) {
    return session.companionFolder + "/" + BuiltInCompanionName(kind);
}

bool IsBuiltInCompanion(ProgramKind kind, const std::string& location) {
    return IsOwnCompanion(BuiltInCompanionName(kind), location);
}

std::string ChooseBuiltInCompanion(Session& session, ProgramKind kind, const std::string& current) {
    const std::string path = BuiltInCompanionPath(session, kind);
    if (IsNativeProgram(path)) return path;
    session.prompts.Message(std::string("Zandrel's own ") +
                            (kind == ProgramKind::Dos ? "SNESKey" : "SNESKey9X") +
                            " is not installed: there is no program \"" + path + "\".");
    return current;
}

}  // namespace zandrel
