/*
 * Stands in for the windows: a call appends its method's name to calls, so a test can check both
 * which calls came and in what order. Closing the frame, processing events and showing the options
 * also run a callback if one is set, which lets a test act in the middle of the logic's work.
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
    void ProcessEvents() override {
        calls.push_back("ProcessEvents");
        // The name is recorded first, so calls made from the callback come later in the list.
        if (onProcessEvents) onProcessEvents();
    }
    void HideFrame() override { calls.push_back("HideFrame"); }
    void ShowFrameMaximized() override { calls.push_back("ShowFrameMaximized"); }
    void CloseFrame() override {
        calls.push_back("CloseFrame");
        if (onClose) onClose();
    }
    void FocusEditor() override { calls.push_back("FocusEditor"); }
    void AddTrayIcon() override { calls.push_back("AddTrayIcon"); }
    void RemoveTrayIcon() override { calls.push_back("RemoveTrayIcon"); }
    void ShowOptionsDialog() override {
        calls.push_back("ShowOptionsDialog");
        if (onOptions) onOptions();
    }
    void ShowAbuseWindow() override { calls.push_back("ShowAbuseWindow"); }
    void ShowEditor() override { calls.push_back("ShowEditor"); }

    int Count(const std::string& call) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise; a misspelt name counts 0 rather than
        // failing.
        for (const auto& c : calls) n += c == call;
        return n;
    }

    std::vector<std::string> calls;
    std::function<void()> onClose;
    std::function<void()> onProcessEvents;
    std::function<void()> onOptions;
};

}  // namespace zandrel::test
