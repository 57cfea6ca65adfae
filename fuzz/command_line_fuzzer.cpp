// Any command line: splitting keeps positions 0 to 10, never puts a blank or
// tab into a word, and every word is handled without a fault.
#include <cstdint>
#include <string>

#include "startup/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string line(reinterpret_cast<const char*>(data), size);
    const auto words = zandrel::SplitCommandLine(line, 1 + static_cast<int>(size % 10));
    if (words.size() != 11 || !words[0].empty()) __builtin_trap();
    zandrel::CommandLineFlags flags;
    for (const auto& word : words) {
        if (word.find_first_of(" \t") != std::string::npos) __builtin_trap();
        zandrel::ApplyCommandWord(word, flags);
    }
    if (flags.AutoMinimize9X && flags.AutoClickAbout9X) __builtin_trap();
    return 0;
}
