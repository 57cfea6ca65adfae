#pragma once
#include <QWidget>
#include <functional>

#include "platform/Prompts.h"

namespace zandrel {

// Message boxes (title "Zandrel", OK only), the input box, and the file and
// colour dialogs, as Qt dialogs.
class QtPrompts : public Prompts {
  public:
    // Called before a prompt shows, so that the windows show the current state.
    std::function<void()> beforeShow;
    QWidget* parent = nullptr;

    void Message(const std::string& text) override;
    std::string Input(const std::string& prompt, const std::string& title,
                      const std::string& defaultText) override;
    std::optional<std::string> OpenFile(const FileDialogOptions& options) override;
    std::optional<std::string> SaveFile(const FileDialogOptions& options) override;
    std::optional<std::string> ChooseFolder(const std::string& title,
                                            const std::string& startFolder) override;
    std::optional<std::uint32_t> ChooseColor(std::uint32_t initial) override;

  private:
    void Prepare();
};

// "desc|pattern|desc|pattern" to Qt's name filters; patterns of one choice
// are separated by ";".
QStringList QtNameFilters(const std::string& filter);

}  // namespace zandrel
