#pragma once
#include <string>

namespace zandrel {

class Session;

// The two Browse buttons of the Program Locations page.
enum class ProgramKind { Dos, Windows };

struct ProgramLocationRule {
    const char* title;     // file dialog title
    const char* filter;    // "description|pattern"
    const char* required;  // the path must end with this, in any letter case
    const char* refusal;   // message for any other file
};
const ProgramLocationRule& LocationRule(ProgramKind kind);

// True when the path ends with the program's file name, in any letter case
// (so "mysneskey.exe" is accepted as well).
bool IsProgramLocation(ProgramKind kind, const std::string& path);

// Browse: asks for the program file until an acceptable one is chosen or the
// dialog is cancelled. Returns the chosen path, or `current` on Cancel.
std::string BrowseProgramLocation(Session& session, ProgramKind kind, const std::string& current);

// Zandrel's own SNESKey and SNESKey9X: Linux programs named "sneskey" and
// "sneskey9x", without the ".exe" that the original programs' names end in,
// installed beside Zandrel's executable.
const char* BuiltInCompanionName(ProgramKind kind);
std::string BuiltInCompanionPath(const Session& session, ProgramKind kind);
// True when the location's file name is that of Zandrel's own program of this
// kind: its setup files are then in the companions' setup folder.
bool IsBuiltInCompanion(ProgramKind kind, const std::string& location);

// The button beside a location: Zandrel's own program becomes the location.
// When it is not there (a build without it), says so and returns `current`.
std::string ChooseBuiltInCompanion(Session& session, ProgramKind kind, const std::string& current);

}  // namespace zandrel
