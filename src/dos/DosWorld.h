#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/DosMachine.h"

namespace zandrel {

class Session;

// Where the DOS world of a run lies: the DOS machine's drives, and whether
// SNESKey is a DOS program at all.

// The Linux folder shown as drive C: the setting DosDriveC, or "~/dos" when
// it is empty.
std::string DosDriveCFolder(const Session& session);
std::string DosDriveCFolder(const std::string& storedDriveC);

// True when the stored SNESKey is a Linux program (an executable ELF file or
// "#!" script), which runs directly and takes Linux paths. Any other SNESKey,
// and one not chosen yet, is a DOS program.
bool SnesKeyIsNative(const Session& session);

// C: the chosen folder; D: Zandrel's own folder; E: SNESKey's folder when
// it lies outside C:.
std::vector<DosDrive> DosDrivesOf(const Session& session);
std::vector<DosDrive> DosDrivesOf(const std::string& driveC, const std::string& programFolder,
                                  const std::string& snesKeyLocation);

// DOS's own shell named in a drive's root ("C:\COMMAND.COM"), the program a
// new profile names. Inside the DOS machine the shell always exists.
bool IsDosShell(std::string_view dosPath);

// The validator's test for the program a profile names: a DOS path that
// leads to a file through the drives, or DOS's shell.
bool DosProgramExists(const Session& session, const std::string& dosPath);
bool DosProgramExists(const std::vector<DosDrive>& drives, const std::string& dosPath);

}  // namespace zandrel
