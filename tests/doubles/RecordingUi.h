/*
 * Stands in for the program's windows by writing requests into `calls` in the order they come, so
 * that a test can check what was asked and in which order. Nothing is drawn and no call waits for
 * a user; where a test needs something to happen while a call is still running, it sets a hook
 * that runs inside that call. Refreshes of the shown state are only counted.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/UserInterface.h"

namespace zandrel::test {

// Records what the logic asked of the windows.
class RecordingUi : public UserInterface {
  public:
    void ShowState() override { ++shown; }
    void ProcessEvents() override {
        // The entry goes in before the hook runs, so calls that the hook causes are listed after
        // this one.
        calls.push_back("ProcessEvents");
        if (onProcessEvents) onProcessEvents();
    }
    void HideFrame() override { calls.push_back("HideFrame"); }
    void ShowFrameMaximized() override { calls.push_back("ShowFrameMaximized"); }
    void CloseFrame() override {
        calls.push_back("CloseFrame");
        if (onClose) onClose();
    }
    void FocusEditor(const std::string& activationToken) override {
        calls.push_back("FocusEditor");
        focusToken = activationToken;
    }
    void AddTrayIcon() override { calls.push_back("AddTrayIcon"); }
    void RemoveTrayIcon() override { calls.push_back("RemoveTrayIcon"); }
    void ShowOptionsDialog() override {
        calls.push_back("ShowOptionsDialog");
        if (onOptions) onOptions();
    }
    void ShowAbuseWindow() override { calls.push_back("ShowAbuseWindow"); }
    void ShowEditor() override { calls.push_back("ShowEditor"); }
    void ShowSelectKeyDialog() override { calls.push_back("ShowSelectKeyDialog"); }
    void ShowQuickSetDialog() override { calls.push_back("ShowQuickSetDialog"); }
    void ShowDiagonalsDialog() override { calls.push_back("ShowDiagonalsDialog"); }
    void ShowPadSetupDialog() override { calls.push_back("ShowPadSetupDialog"); }
    void ShowShiftsDialog(int padIndex) override {
        // The index is part of the entry, so a test has to look for "ShowShiftsDialog 1", not the
        // bare name.
        calls.push_back("ShowShiftsDialog " + std::to_string(padIndex));
    }
    void ShowAboutBox(bool modal) override {
        calls.push_back(modal ? "ShowAboutBox modal" : "ShowAboutBox");
    }

    // Compares whole entries: counting "ShowAboutBox" leaves out "ShowAboutBox modal".
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }

    std::vector<std::string> calls;
    std::string focusToken;  // what the last FocusEditor was given
    std::function<void()> onClose;
    std::function<void()> onProcessEvents;
    int shown = 0;  // ShowState calls
    std::function<void()> onOptions;
};

}  // namespace zandrel::test
