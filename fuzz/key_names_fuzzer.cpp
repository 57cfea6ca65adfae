// Any 16-bit key code and mask: the name is empty or a vocabulary name.
#include <cstdint>

#include "keys/KeyNames.h"
#include "keys/KeyVocabulary.h"
#include "profile/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    const int code = static_cast<std::int16_t>(data[0] | (data[1] << 8));
    const int mask = static_cast<std::int16_t>(data[2] | (data[3] << 8));
    const std::string name = zandrel::KeyNameOf(code, mask);
    if (!name.empty() && !zandrel::IsKeyName(zandrel::ToUpper(name))) __builtin_trap();
    return 0;
}
