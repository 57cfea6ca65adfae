/*
 * Plays the user for dialogs: a dialog records what it was asked and then takes the answer at the
 * front of its queue. Nothing waits for input, so a test queues the answers before the dialogs
 * open, in the order in which they will open. Unused answers stay in the queue, where a test can
 * find them.
 */
#pragma once
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/Prompts.h"

namespace zandrel::test {

// Records the messages shown and answers the dialogs from queues (an empty
// queue answers Cancel).
class ScriptedPrompts : public Prompts {
  public:
    void Message(const std::string& text) override { messages.push_back(text); }
    std::string Input(const std::string& prompt, const std::string& title,
                      const std::string&) override {
        inputs.push_back(title + ": " + prompt);
        // Cancel has no value of its own here: an empty queue and a queued "" give the same
        // result.
        if (inputAnswers.empty()) return "";
        auto answer = inputAnswers.front();
        inputAnswers.pop_front();
        return answer;
    }
    std::optional<std::string> OpenFile(const FileDialogOptions& options) override {
        return Next(options);
    }
    std::optional<std::string> SaveFile(const FileDialogOptions& options) override {
        return Next(options);
    }
    std::optional<std::string> ChooseFolder(const std::string& title,
                                            const std::string& startFolder) override {
        folderDialogs.push_back(title + ": " + startFolder);
        if (folderAnswers.empty()) return std::nullopt;
        auto answer = folderAnswers.front();
        folderAnswers.pop_front();
        return answer;
    }
    std::optional<std::uint32_t> ChooseColor(std::uint32_t initial) override {
        colorInitials.push_back(initial);
        if (colorAnswers.empty()) return std::nullopt;
        auto answer = colorAnswers.front();
        colorAnswers.pop_front();
        return answer;
    }

    std::vector<std::string> messages;
    std::vector<std::string> inputs;
    std::deque<std::string> inputAnswers;
    std::vector<FileDialogOptions> fileDialogs;
    std::deque<std::optional<std::string>> fileAnswers;
    std::vector<std::string> folderDialogs;  // "title: start folder"
    std::deque<std::optional<std::string>> folderAnswers;
    std::deque<std::optional<std::uint32_t>> colorAnswers;
    std::vector<std::uint32_t> colorInitials;  // the colour each dialog was preset to

  private:
    // Open and save dialogs share one queue, so an open followed by a save takes the first and
    // then the second entry. A queued nullopt cancels one dialog while later ones still get their
    // answers.
    std::optional<std::string> Next(const FileDialogOptions& options) {
        fileDialogs.push_back(options);
        if (fileAnswers.empty()) return std::nullopt;
        auto answer = fileAnswers.front();
        fileAnswers.pop_front();
        return answer;
    }
};

}  // namespace zandrel::test
