#pragma once
// Writes small GIF files for the picture tests. The image data uses only
// single-pixel codes, with a clear code before the code table would grow, so
// that any picture can be written without an LZW encoder.
#include <QByteArray>
#include <QList>
#include <QRect>
#include <QRgb>
#include <vector>

namespace zandrel::test {

struct GifLayout {
    QSize screen;
    QList<QRgb> global;  // none when empty; a power of two from 2 to 256
    int background = 0;
    int transparent = -1;
    QRect frame;
    QList<QRgb> local;
    bool interlaced = false;
    std::vector<int> pixels;  // the frame's indices, row by row from the top
    int minimumCodeSize = 0;  // 0: from the largest index
    bool endCode = true;
    int cutAfter = -1;  // the image data stops after this many bytes
};

inline QByteArray BuildGif(const GifLayout& gif) {
    QByteArray out("GIF89a");
    const auto word = [&out](int value) {
        out.append(char(value & 0xff));
        out.append(char(value >> 8 & 0xff));
    };
    const auto sizeBits = [](qsizetype count) {
        int bits = 0;
        while ((2 << bits) < count) ++bits;
        return bits;
    };
    const auto table = [&out](const QList<QRgb>& colours) {
        for (QRgb colour : colours) {
            out.append(char(qRed(colour)));
            out.append(char(qGreen(colour)));
            out.append(char(qBlue(colour)));
        }
    };
    word(gif.screen.width());
    word(gif.screen.height());
    out.append(char(gif.global.isEmpty() ? 0 : 0x80 | sizeBits(gif.global.size())));
    out.append(char(gif.background));
    out.append(char(0));
    table(gif.global);
    if (gif.transparent >= 0) {
        out.append("\x21\xf9\x04\x01\x00\x00", 6);
        out.append(char(gif.transparent));
        out.append(char(0));
    }
    out.append(char(0x2c));
    word(gif.frame.x());
    word(gif.frame.y());
    word(gif.frame.width());
    word(gif.frame.height());
    out.append(char((gif.local.isEmpty() ? 0 : 0x80 | sizeBits(gif.local.size())) |
                    (gif.interlaced ? 0x40 : 0)));
    table(gif.local);

    int largest = 1;
    for (int index : gif.pixels) largest = std::max(largest, index);
    int minimum = gif.minimumCodeSize;
    if (minimum == 0) {
        minimum = 2;
        while ((1 << minimum) <= largest) ++minimum;
    }
    out.append(char(minimum));
    // The rows in the order the file holds them.
    std::vector<int> rows;
    const int height = gif.frame.height();
    if (gif.interlaced) {
        for (auto [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
            for (int row = start; row < height; row += step) rows.push_back(row);
    } else {
        for (int row = 0; row < height; ++row) rows.push_back(row);
    }
    QByteArray data;
    unsigned accumulator = 0;
    int bits = 0;
    const int width = minimum + 1;
    const auto code = [&](int value) {
        accumulator |= unsigned(value) << bits;
        for (bits += width; bits >= 8; bits -= 8) {
            data.append(char(accumulator & 0xff));
            accumulator >>= 8;
        }
    };
    const int clear = 1 << minimum;
    const int perClear = std::max(1, (1 << minimum) - 3);
    int sinceClear = perClear;
    for (int row : rows)
        for (int x = 0; x < gif.frame.width(); ++x) {
            if (sinceClear == perClear) {
                code(clear);
                sinceClear = 0;
            }
            code(gif.pixels[std::size_t(row) * gif.frame.width() + x]);
            ++sinceClear;
        }
    if (gif.endCode) code(clear + 1);
    if (bits > 0) data.append(char(accumulator & 0xff));
    if (gif.cutAfter >= 0) data.truncate(gif.cutAfter);
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    if (gif.cutAfter >= 0) return out;
    out.append(char(0));
    out.append(char(0x3b));
    return out;
}

}  // namespace zandrel::test
