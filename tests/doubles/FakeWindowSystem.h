/*
 * Simulates a desktop with two records: order holds the windows on screen, titles those that
 * exist. A search by title walks order, while titles and placements are answered from titles, so a
 * minimised window is no longer found by its title but still has one. Actions are logged as text
 * and change neither record; a test does that itself, for instance from onKeys.
 */
#pragma once
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/WindowSystem.h"

namespace zandrel::test {

// A scripted desktop: windows with titles, top first; records what was done.
class FakeWindowSystem : public WindowSystem {
  public:
    std::vector<WindowId> TopLevelWindows() override { return order; }
    std::string Title(WindowId window) override {
        const auto found = titles.find(window);
        return found == titles.end() ? "" : found->second;
    }
    WindowId FindByTitle(const std::string& title) override {
        // The topmost of several windows with the same title wins.
        for (WindowId window : order)
            if (Title(window) == title) return window;
        return 0;
    }
    bool ReadPlacement(WindowId window) override {
        log.push_back("read " + std::to_string(window));
        return titles.count(window) != 0;
    }
    bool WriteHiddenPlacement(WindowId window) override {
        log.push_back("hide " + std::to_string(window));
        return titles.count(window) != 0;
    }
    void Activate(WindowId window) override { log.push_back("activate " + std::to_string(window)); }
    void PostClose(WindowId window) override { log.push_back("close " + std::to_string(window)); }
    void SendKeys(const std::string& keys) override {
        log.push_back("keys " + keys);
        // Runs after the keys are logged, so a test can add or remove windows here as a program's
        // answer to them.
        if (onKeys) onKeys(keys);
    }

    void AddWindow(WindowId window, const std::string& title) {
        order.push_back(window);
        titles[window] = title;
    }

    // Takes a window off the screen, as minimising it does; its title stays.
    void Minimise(WindowId window) { std::erase(order, window); }

    std::vector<WindowId> order;
    std::function<void(const std::string&)> onKeys;
    std::map<WindowId, std::string> titles;
    std::vector<std::string> log;
};

}  // namespace zandrel::test
