#pragma once

namespace zandrel::companion {

// SIGINT, SIGTERM and SIGHUP end the event loop instead of the process, so
// that the mapping is torn down and lets every key go.
void QuitEventLoopOnSignals();

}  // namespace zandrel::companion
