// Any bytes: a picture read from them has its pixels, one byte each.
#include <cstdint>
#include <string_view>

#include "files/GifPicture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto picture =
        zandrel::ReadGifPicture(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!picture) return 0;
    const long long pixels = static_cast<long long>(picture->width) * picture->height;
    if (picture->width <= 0 || picture->height <= 0 || pixels > zandrel::kMaxGifPixels ||
        static_cast<long long>(picture->pixels.size()) != pixels)
        __builtin_trap();
    for (std::uint32_t colour : picture->colours)
        if (colour >> 24 != 0xff) __builtin_trap();  // every colour shows, opaque
    return 0;
}
