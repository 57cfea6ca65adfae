#include "files/GifPicture.h"

#include <algorithm>

namespace zandrel {
namespace {

constexpr std::uint32_t kBlack = 0xff000000u;
constexpr int kMaxCodes = 4096;  // LZW codes are at most 12 bits wide

// A cursor over the file that never reads past its end.
class Bytes {
  public:
    explicit Bytes(std::string_view data) : data_(data) {}
    bool Has(std::size_t count) const { return data_.size() - at_ >= count; }
    int Byte() { return Has(1) ? static_cast<unsigned char>(data_[at_++]) : -1; }
    int Word() {
        const int low = Byte();
        const int high = Byte();
        return low < 0 || high < 0 ? -1 : low | high << 8;
    }
    bool Skip(std::size_t count) {
        if (!Has(count)) return false;
        at_ += count;
        return true;
    }
    // Skips data sub-blocks up to and including the empty one.
    bool SkipBlocks() {
        for (int size = Byte(); size != 0; size = Byte())
            if (size < 0 || !Skip(static_cast<std::size_t>(size))) return false;
        return true;
    }
    std::string_view Take(std::size_t count) {
        const std::string_view taken = data_.substr(at_, count);
        at_ += taken.size();
        return taken;
    }

  private:
    std::string_view data_;
    std::size_t at_ = 0;
};

// The codes of the image data, read across its sub-blocks, least
// significant bit first.
class CodeReader {
  public:
    explicit CodeReader(Bytes& bytes) : bytes_(bytes) {}
    // The next code, -1 at the end of the data, -2 when the data is cut short.
    int Next(int width) {
        while (bits_ < width) {
            if (blockLeft_ == 0) {
                if (ended_) return -1;
                const int size = bytes_.Byte();
                if (size < 0) return -2;
                if (size == 0) {
                    ended_ = true;
                    return -1;
                }
                blockLeft_ = size;
            }
            const int byte = bytes_.Byte();
            if (byte < 0) return -2;
            --blockLeft_;
            accumulator_ |= static_cast<std::uint32_t>(byte) << bits_;
            bits_ += 8;
        }
        const int code = static_cast<int>(accumulator_ & ((1u << width) - 1));
        accumulator_ >>= width;
        bits_ -= width;
        return code;
    }
    // Reads to the end of the image data, past what the codes left unread.
    bool Finish() {
        if (ended_) return true;
        return bytes_.Skip(static_cast<std::size_t>(blockLeft_)) && bytes_.SkipBlocks();
    }

  private:
    Bytes& bytes_;
    std::uint32_t accumulator_ = 0;
    int bits_ = 0;
    int blockLeft_ = 0;
    bool ended_ = false;
};

// Decodes LZW image data into `out`, strings written straight to their place
// and what would run past the end dropped. The pixels decoded (at most
// `size`), or -1 for a code that cannot be.
long long Decode(CodeReader& codes, int minimumSize, std::uint8_t* out, long long size) {
    const int clear = 1 << minimumSize;
    const int end = clear + 1;
    // Each code's string: its prefix code, last byte, first byte and length.
    std::array<std::uint16_t, kMaxCodes> prefix{};
    std::array<std::uint8_t, kMaxCodes> suffix{};
    std::array<std::uint8_t, kMaxCodes> first{};
    std::array<std::uint16_t, kMaxCodes> length{};
    for (int code = 0; code < clear; ++code) {
        suffix[code] = first[code] = static_cast<std::uint8_t>(code);
        length[code] = 1;
    }

    int width = minimumSize + 1;
    int next = clear + 2;
    int previous = -1;
    long long at = 0;  // where the next string goes
    for (;;) {
        const int code = codes.Next(width);
        if (code == -1 || code == end)
            return std::min(at, size);  // the data may end without the end code
        if (code == -2) return -1;
        if (code == clear) {
            width = minimumSize + 1;
            next = clear + 2;
            previous = -1;
            continue;
        }
        if (previous < 0) {
            if (code > clear) return -1;
            if (at < size) out[at] = static_cast<std::uint8_t>(code);
            ++at;
            previous = code;
            continue;
        }
        if (code > next) return -1;
        // A code not yet in the table stands for the previous string and that
        // string's first byte.
        const bool unseen = code == next;
        const std::uint8_t head = unseen ? first[previous] : first[code];
        const int count = unseen ? length[previous] + 1 : length[code];
        long long place = at + count - 1;  // the string is written last byte first
        int walk = code;
        if (unseen) {
            if (place < size) out[place] = head;
            --place;
            walk = previous;
        }
        if (at + count <= size) {
            for (; walk > end; walk = prefix[walk]) out[place--] = suffix[walk];
            out[place] = static_cast<std::uint8_t>(walk);
        } else {
            for (; walk > end; walk = prefix[walk], --place)
                if (place < size) out[place] = suffix[walk];
            if (place < size) out[place] = static_cast<std::uint8_t>(walk);
        }
        at += count;

        if (next < kMaxCodes) {
            prefix[next] = static_cast<std::uint16_t>(previous);
            suffix[next] = head;
            first[next] = first[previous];
            length[next] = static_cast<std::uint16_t>(length[previous] + 1);
            if (++next == 1 << width && width < 12) ++width;
        }
        previous = code;
    }
}

// The picture's rows in the order the file holds them: as they are, or in
// the four passes of an interlaced picture.
std::vector<int> RowOrder(int height, bool interlaced) {
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(height));
    if (!interlaced) {
        for (int row = 0; row < height; ++row) rows.push_back(row);
        return rows;
    }
    for (auto [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
        for (int row = start; row < height; row += step) rows.push_back(row);
    return rows;
}

}  // namespace

std::optional<GifPicture> ReadGifPicture(std::string_view data) {
    Bytes bytes(data);
    const std::string_view header = bytes.Take(6);
    if (header != "GIF87a" && header != "GIF89a") return std::nullopt;
    int screenWidth = bytes.Word();
    int screenHeight = bytes.Word();
    const int screenFlags = bytes.Byte();
    const int background = bytes.Byte();
    if (bytes.Byte() < 0 || screenWidth < 0 || screenHeight < 0 || screenFlags < 0 ||
        background < 0)
        return std::nullopt;
    const bool hasGlobal = screenFlags & 0x80;
    const int globalCount = hasGlobal ? 2 << (screenFlags & 7) : 0;
    const std::string_view global = bytes.Take(3 * static_cast<std::size_t>(globalCount));
    if (global.size() != 3 * static_cast<std::size_t>(globalCount)) return std::nullopt;

    int transparent = -1;
    for (;;) {
        const int introducer = bytes.Byte();
        if (introducer == 0x21) {  // an extension
            const int label = bytes.Byte();
            if (label == 0xf9) {  // graphic control: the transparent colour
                const int size = bytes.Byte();
                if (size < 4) return std::nullopt;
                const int flags = bytes.Byte();
                bytes.Word();  // delay
                const int index = bytes.Byte();
                if (index < 0 || !bytes.Skip(static_cast<std::size_t>(size - 4)))
                    return std::nullopt;
                transparent = flags & 1 ? index : -1;
            } else if (label < 0) {
                return std::nullopt;
            }
            if (!bytes.SkipBlocks()) return std::nullopt;
            continue;
        }
        if (introducer != 0x2c) return std::nullopt;  // no picture, or not a GIF
        break;
    }

    const int left = bytes.Word();
    const int top = bytes.Word();
    const int width = bytes.Word();
    const int height = bytes.Word();
    const int flags = bytes.Byte();
    if (left < 0 || top < 0 || width < 0 || height < 0 || flags < 0) return std::nullopt;
    // A screen many times the picture's size is not believed, as browsers do not.
    if (screenWidth / 10 > std::max(width, 200)) screenWidth = 0;
    if (screenHeight / 10 > std::max(height, 200)) screenHeight = 0;
    if (screenWidth == 0) screenWidth = left + width;
    if (screenHeight == 0) screenHeight = top + height;
    if (screenWidth == 0 || screenHeight == 0 ||
        static_cast<long long>(screenWidth) * screenHeight > kMaxGifPixels)
        return std::nullopt;

    const bool hasLocal = flags & 0x80;
    const int localCount = hasLocal ? 2 << (flags & 7) : 0;
    const std::string_view local = bytes.Take(3 * static_cast<std::size_t>(localCount));
    if (local.size() != 3 * static_cast<std::size_t>(localCount)) return std::nullopt;
    const std::string_view table = hasLocal ? local : global;
    if (table.empty()) return std::nullopt;  // readers differ on the colours then

    GifPicture picture;
    picture.width = screenWidth;
    picture.height = screenHeight;
    picture.colours.fill(kBlack);
    for (std::size_t i = 0; i < table.size() / 3; ++i) {
        if (static_cast<int>(i) == transparent) continue;
        const auto byte = [&table, i](std::size_t part) {
            return static_cast<std::uint32_t>(static_cast<unsigned char>(table[3 * i + part]));
        };
        picture.colours[i] = kBlack | byte(0) << 16 | byte(1) << 8 | byte(2);
    }

    // What the picture leaves of the screen: the background colour when the
    // file names one and has no transparency, else black.
    const bool fullSize = left == 0 && top == 0 && width >= screenWidth && height >= screenHeight;
    int blank = -1;
    if (!fullSize && transparent < 0 && hasGlobal) {
        if (hasLocal) return std::nullopt;  // the background's colour is the global table's
        blank = background;
    } else {
        const auto black = std::find(picture.colours.begin(), picture.colours.end(), kBlack);
        if (black != picture.colours.end())
            blank = static_cast<int>(black - picture.colours.begin());
    }
    if (!fullSize && blank < 0) return std::nullopt;
    picture.pixels.assign(static_cast<std::size_t>(screenWidth) * screenHeight,
                          static_cast<std::uint8_t>(std::max(blank, 0)));

    const int minimumSize = bytes.Byte();
    if (minimumSize < 1 || minimumSize > 8) return std::nullopt;
    const bool interlaced = flags & 0x40;
    const long long framePixels = static_cast<long long>(width) * height;
    if (framePixels > kMaxGifPixels) return std::nullopt;
    // A picture that is the screen, row after row, is decoded in place.
    const bool inPlace = fullSize && !interlaced && width == screenWidth && height == screenHeight;
    std::vector<std::uint8_t> frame;
    if (!inPlace) frame.resize(static_cast<std::size_t>(framePixels));
    std::uint8_t* out = inPlace ? picture.pixels.data() : frame.data();
    CodeReader codes(bytes);
    const long long decoded = Decode(codes, minimumSize, out, framePixels);
    if (decoded < 0) return std::nullopt;
    const int colourCount = static_cast<int>(table.size() / 3);
    if (colourCount < 1 << minimumSize &&
        std::any_of(out, out + decoded,
                    [colourCount](std::uint8_t index) { return index >= colourCount; }))
        return std::nullopt;
    // A picture cut short keeps the blank where it stops; an interlaced one
    // would be shown differently by other readers, so is left to them.
    if (decoded < framePixels && (interlaced || blank < 0)) return std::nullopt;
    if (!inPlace) {
        const std::vector<int> rows = RowOrder(height, interlaced);
        const int shown = std::max(0, std::min(width, screenWidth - left));
        for (int i = 0; i < height && static_cast<long long>(i) * width < decoded; ++i) {
            const int y = top + rows[static_cast<std::size_t>(i)];
            if (y >= screenHeight || shown == 0) continue;
            const long long from = static_cast<long long>(i) * width;
            const long long count = std::min<long long>(shown, decoded - from);
            std::copy_n(frame.data() + from, count,
                        picture.pixels.data() + static_cast<std::size_t>(y) * screenWidth + left);
        }
    }
    codes.Finish();
    return picture;
}

}  // namespace zandrel
