#pragma once
#include <string>

namespace zandrel {

// Per-user settings of application "Zandrel", section "Startup".
// A key that was never written reads as "". Every write is stored at once.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    virtual std::string Read(const std::string& key) = 0;
    virtual void Write(const std::string& key, const std::string& value) = 0;
};

}  // namespace zandrel
