#pragma once
#include <cstdint>

namespace zandrel {

// Where the mapping engine's key events go: a virtual keyboard, XTest, or a
// recording in tests. Codes are Linux evdev KEY_* codes, which do not depend
// on the keyboard layout.
class KeySink {
  public:
    virtual ~KeySink() = default;
    virtual void Key(std::uint16_t evdevCode, bool down) = 0;
    // The events so far reach the system now (one batch per pad event).
    virtual void Flush() = 0;
    // Returns once keys reach the desktop: a new virtual keyboard only once
    // the desktop has been told of it.
    virtual void WaitReady() {}
};

}  // namespace zandrel
