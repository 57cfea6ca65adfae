#pragma once
#include <span>
#include <string>
#include <string_view>

namespace zandrel::companion {

// Zandrel's own SDL mapping lines for pads the shipped game-controller
// database lacks or maps wrongly; read after that database and before the
// user's own mappings.
std::span<const std::string_view> OwnPadMappings();

// What to tell of a pad no mapping knows (`guid` as mapping lines name it):
// its buttons may be read wrong, and how to have them read right.
std::string UnknownPadAdvice(std::string_view guid);

// The community game-controller database installed beside the companions
// ("gamecontrollerdb.txt" in the folder of the running program).
std::string InstalledPadDatabase();

}  // namespace zandrel::companion
