// Any bytes as a profile file, under any name ending: the read must end
// without a fault and leave the editor's state consistent.
#include <unistd.h>
#include <cstdint>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzSession.h"
#include "files/ProfileReader.h"

// Rewriting a file on a disk file system costs a flush each time; a file
// system in memory keeps the fuzzer fast.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (::access("/dev/shm", W_OK) == 0) ::setenv("TMPDIR", "/dev/shm", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& t = zandrel::fuzz::SharedSession();
    static const char* endings[] = {".ini", ".SKI", ".txt", "x"};
    const std::string name = t.folder.File(std::string("p") + endings[size % 4]);
    if (std::FILE* file = std::fopen(name.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    t.session.shared.CurrentProfilePath = name;
    zandrel::LoadSettings(t.session, name);
    const std::string mode = t.settings.Read("Mode");
    if (!mode.empty() && mode != "Dos" && mode != "9X") __builtin_trap();
    return 0;
}
