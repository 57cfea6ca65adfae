#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace zandrel {

// Options of a file-open or file-save dialog. The filter uses the
// "description|pattern|description|pattern" form; patterns of one choice are
// separated by ";".
struct FileDialogOptions {
    std::string title;
    std::string filter;
    int filterIndex = 1;     // 1-based choice preselected
    std::string initialDir;  // "" keeps the folder the dialogs last used
    std::string fileName;    // suggested name, "" for none
    bool mustExist = false;
    bool confirmOverwrite = false;
};

// The user prompts: message boxes (title "Zandrel", OK only), the input box,
// and the file and colour dialogs.
class Prompts {
  public:
    virtual ~Prompts() = default;
    virtual void Message(const std::string& text) = 0;
    // Returns "" when the user cancels.
    virtual std::string Input(const std::string& prompt, const std::string& title,
                              const std::string& defaultText) = 0;
    // Returns the chosen full path, or nothing on Cancel.
    virtual std::optional<std::string> OpenFile(const FileDialogOptions& options) = 0;
    virtual std::optional<std::string> SaveFile(const FileDialogOptions& options) = 0;
    // A folder dialog starting in `startFolder`. Returns the chosen folder, or
    // nothing on Cancel.
    virtual std::optional<std::string> ChooseFolder(const std::string& title,
                                                    const std::string& startFolder) = 0;
    // Colours are 0x00BBGGRR numbers. Returns nothing on Cancel.
    virtual std::optional<std::uint32_t> ChooseColor(std::uint32_t initial) = 0;
};

}  // namespace zandrel
