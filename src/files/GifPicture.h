#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zandrel {

// The first picture of a GIF file with one byte a pixel, and the colour each
// byte shows over black (0xffRRGGBB). Transparent pixels, and those no
// colour table covers, show black; so do the parts of the file's screen
// that a smaller picture leaves, unless the file names a background colour.
struct GifPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // rows of `width` bytes, top to bottom
    std::array<std::uint32_t, 256> colours{};
};

// The most pixels a picture may have here; a larger one is left to a
// general reader with its own limits.
inline constexpr long long kMaxGifPixels = 16LL * 1024 * 1024;

// Nothing when the data is no GIF, or one this reader leaves to a general
// reader, as readers differ on them: damaged image data, an interlaced
// picture cut short, no colour table or a pixel past it, codes wider than 8
// bits, more than kMaxGifPixels, or a screen that would need a 257th colour.
std::optional<GifPicture> ReadGifPicture(std::string_view data);

}  // namespace zandrel
