#pragma once
#include <cstdint>

namespace zandrel::companion {

// Starts the process that releases this process's held keys if it dies,
// even by SIGKILL. Call first in main(), before any thread exists.
void StartKeyGuard();

// The key guard's record of the keys this process holds through XTest.
// Without a guard these do nothing. Safe from any thread.
void KeyGuardMarkDown(std::uint16_t evdevCode);
void KeyGuardMarkUp(std::uint16_t evdevCode);

}  // namespace zandrel::companion
