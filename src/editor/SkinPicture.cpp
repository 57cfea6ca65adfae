#include "editor/SkinPicture.h"

#include <QFile>
#include <QList>
#include <array>
#include <cstring>

#include "files/GifPicture.h"

namespace zandrel {
namespace {

constexpr int kMostIndexedColours = 256;
// More than any picture of kMaxGifPixels needs.
constexpr qint64 kMostGifBytes = 64 * 1024 * 1024;

// How a pixel shows over black.
QRgb OverBlack(QRgb pixel) {
    if (qAlpha(pixel) == 255) return pixel;
    return 0xff000000u | (qPremultiply(pixel) & 0x00ffffffu);
}

// The picture with one byte a pixel and the colours it shows over black, in
// one pass; a null image when it has more colours than a table holds (the
// conversion would dither it).
QImage Indexed(const QImage& picture) {
    // An open-addressed set twice the table's size: a miss ends at an empty slot.
    constexpr size_t kSlots = 2 * kMostIndexedColours;
    std::array<QRgb, kSlots> colourAt{};
    std::array<int, kSlots> indexAt;
    indexAt.fill(-1);
    QList<QRgb> table;
    table.reserve(kMostIndexedColours);
    QImage indexed(picture.size(), QImage::Format_Indexed8);
    if (indexed.isNull()) return indexed;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb colour = OverBlack(row[x]);
            size_t slot = (colour * 2654435761u) % kSlots;
            while (indexAt[slot] >= 0 && colourAt[slot] != colour) slot = (slot + 1) % kSlots;
            if (indexAt[slot] < 0) {
                if (table.size() == kMostIndexedColours) return QImage();
                indexAt[slot] = static_cast<int>(table.size());
                colourAt[slot] = colour;
                table.append(colour);
            }
            out[x] = static_cast<uchar>(indexAt[slot]);
        }
    }
    indexed.setColorTable(table);
    return indexed;
}

// A GIF, read straight into one byte a pixel: several times faster than the
// general reader, which makes 32-bit pixels first.
QImage FromGif(const GifPicture& gif) {
    QImage image(gif.width, gif.height, QImage::Format_Indexed8);
    if (image.isNull()) return image;
    for (int y = 0; y < gif.height; ++y)
        std::memcpy(image.scanLine(y), gif.pixels.data() + static_cast<std::size_t>(y) * gif.width,
                    static_cast<std::size_t>(gif.width));
    image.setColorTable(QList<QRgb>(gif.colours.begin(), gif.colours.end()));
    return image;
}

}  // namespace

QImage ReadSkinPicture(const QString& path) {
    QImage picture;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.peek(4) == "GIF8" && file.size() <= kMostGifBytes) {
        const QByteArray data = file.readAll();
        if (auto gif = ReadGifPicture(std::string_view(data.constData(), data.size())))
            return FromGif(*gif);
        // A GIF the reader above leaves to the general one, from the same bytes.
        picture.loadFromData(data);
    } else {
        picture.load(path);  // any other picture
    }
    if (picture.isNull()) return picture;
    if (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32)
        picture = std::move(picture).convertToFormat(QImage::Format_ARGB32);
    QImage indexed = Indexed(picture);
    if (!indexed.isNull()) return indexed;
    return std::move(picture).convertToFormat(QImage::Format_RGB32);
}

}  // namespace zandrel
