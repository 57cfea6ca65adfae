// Profiles built from fuzzed text: every slot and shift count from the input;
// the validator must end with one verdict and at most one message.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSession.h"
#include "keys/Validator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& t = zandrel::fuzz::SharedSession();
    zandrel::Profile& profile = t.session.profile;
    profile = zandrel::Profile();
    std::string_view input(reinterpret_cast<const char*>(data), size);
    // Pieces separated by a newline fill the slots in turn; the first bytes pick shift counts.
    for (zandrel::Pad pad : zandrel::kPads) {
        if (!input.empty()) {
            profile.SetNumShifts(
                pad, static_cast<std::int16_t>(static_cast<unsigned char>(input[0]) % 4));
            input.remove_prefix(1);
        }
        const auto next = [&input] {
            const auto end = input.find('\n');
            std::string piece(input.substr(0, end));
            input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
            return piece;
        };
        for (std::size_t i = 0; i < zandrel::PadButtons(pad).size(); ++i)
            profile.SetButtonAt(pad, static_cast<int>(i), next());
        for (int d = 0; d < 4; ++d)
            profile.SetDiagonal(pad, static_cast<zandrel::Diagonal>(d), next());
    }
    t.settings.values["Mode"] = "none";  // only the definitions decide
    const bool valid = zandrel::MaxValid(t.session);
    if (valid != t.prompts.messages.empty() || t.prompts.messages.size() > 1) __builtin_trap();
    return 0;
}
