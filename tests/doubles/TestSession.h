/*
 * Gives a test a complete session whose windows, processes, DOS runs and settings are doubles that
 * the test scripts beforehand and inspects afterwards. Files go to a folder made for that one
 * object and removed with it, so tests do not see each other's files.
 */
#pragma once
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "doubles/FakeCompanionChannel.h"
#include "doubles/FakeDosMachine.h"
#include "doubles/FakeProcesses.h"
#include "doubles/FakeWindowSystem.h"
#include "doubles/MemorySettingsStore.h"
#include "doubles/NoNativeKeys.h"
#include "doubles/RecordingUi.h"
#include "doubles/ScriptedPrompts.h"
#include "profile/PadTable.h"
#include "session/Session.h"

namespace zandrel::test {

// A fresh temporary folder, removed again at the end of the test.
class TempFolder {
  public:
    TempFolder() {
        // mkdtemp writes the name it picks over the six X's, so it needs a string that may be
        // changed.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zandrel-test-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        // The overload with an error code reports a failed removal instead of throwing, which a
        // destructor must not do.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }
    // The stream is a temporary, so the file is closed before this returns. Subfolders in the name
    // must exist already.
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(File(name), std::ios::binary) << bytes;
    }
    // A missing file reads as an empty string, just like an empty one.
    std::string Read(const std::string& name) const {
        std::ifstream in(File(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

  private:
    std::string path_;
};

// A session over in-memory doubles, with a temporary program folder.
struct TestSession {
    TestSession()
        : session({settings, prompts, processes, windows, dos, nativeKeys, own9x}, folder.path()) {
        session.AttachUi(ui);
        session.editor.profileFolder = folder.path();
    }

    // Ticks or clears a pad's enable box: its setting holds it.
    void SetPadEnabled(Pad pad, bool enabled) {
        settings.values[RowOf(pad).enabled->key] = enabled ? "True" : "False";
    }
    void SetPadsEnabled(std::array<bool, 3> enabled) {
        for (Pad pad : kPads) SetPadEnabled(pad, enabled[PadIndex(pad)]);
    }
    std::array<bool, 3> PadsEnabled() const {
        return {session.PadEnabled(Pad::Snes1), session.PadEnabled(Pad::Snes2),
                session.PadEnabled(Pad::Side)};
    }

    // Members are built in this order and destroyed in reverse. The session stands last because
    // its constructor is handed the doubles and the folder's path; the folder stands first so that
    // it outlives them.
    TempFolder folder;
    MemorySettingsStore settings;
    ScriptedPrompts prompts;
    FakeProcesses processes;
    FakeWindowSystem windows;
    FakeDosMachine dos;
    NoNativeKeys nativeKeys;
    FakeCompanionChannel own9x;
    RecordingUi ui;
    Session session;
};

}  // namespace zandrel::test
