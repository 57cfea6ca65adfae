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

}  // namespace zandrel
