#pragma once
#include <memory>

#include "platform/WindowSystem.h"

namespace zandrel {

// Other programs' windows on X11, through Xlib and XTest, on a connection of
// its own, opened when first needed. Without a display everything finds
// nothing and fails.
class X11WindowSystem : public WindowSystem {
  public:
    X11WindowSystem();
    ~X11WindowSystem() override;

    std::vector<WindowId> TopLevelWindows() override;
    std::string Title(WindowId window) override;
    WindowId FindByTitle(const std::string& title) override;
    bool ReadPlacement(WindowId window) override;
    bool WriteHiddenPlacement(WindowId window) override;
    void Activate(WindowId window) override;
    void PostClose(WindowId window) override;
    void SendKeys(const std::string& keys) override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace zandrel
