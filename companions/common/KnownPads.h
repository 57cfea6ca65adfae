#pragma once
#include <span>
#include <string>
#include <string_view>

namespace zandrel::companion {

// Zandrel's own SDL mapping lines for pads the shipped game-controller
// database lacks or maps wrongly; read after that database and before the
// user's own mappings.
std::span<const std::string_view> OwnPadMappings();

// The community game-controller database installed beside the companions
// ("gamecontrollerdb.txt" in the folder of the running program).
std::string InstalledPadDatabase();

}  // namespace zandrel::companion
