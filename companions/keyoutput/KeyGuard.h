#pragma once
#include <cstdint>

namespace zandrel::companion {

// The key guard's record of the keys this process holds through XTest
// (StartKeyGuard in PadMapping.h starts it). Without a guard these do
// nothing. Safe from any thread.
void KeyGuardMarkDown(std::uint16_t evdevCode);
void KeyGuardMarkUp(std::uint16_t evdevCode);

}  // namespace zandrel::companion
