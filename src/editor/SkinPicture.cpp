#include "editor/SkinPicture.h"

#include <array>

namespace zandrel {
namespace {

constexpr int kMostIndexedColours = 256;

// Whether the opaque picture has at most 256 colours: counted exactly, as a
// picture with more would be dithered by the conversion.
bool FitsAColourTable(const QImage& opaque) {
    // An open-addressed set twice the table's size: a miss ends at an empty slot.
    constexpr size_t kSlots = 2 * kMostIndexedColours;
    std::array<QRgb, kSlots> seen{};
    std::array<bool, kSlots> used{};
    int colours = 0;
    for (int y = 0; y < opaque.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(opaque.constScanLine(y));
        for (int x = 0; x < opaque.width(); ++x) {
            const QRgb colour = row[x];
            size_t slot = (colour * 2654435761u) % kSlots;
            while (used[slot] && seen[slot] != colour) slot = (slot + 1) % kSlots;
            if (used[slot]) continue;
            if (++colours > kMostIndexedColours) return false;
            used[slot] = true;
            seen[slot] = colour;
        }
    }
    return true;
}

}  // namespace

QImage ReadSkinPicture(const QString& path) {
    QImage picture(path);
    if (picture.isNull()) return picture;
    // Over black, a pixel shows as its premultiplied colour.
    picture = std::move(picture).convertToFormat(QImage::Format_RGB32);
    if (!FitsAColourTable(picture)) return picture;
    return std::move(picture).convertToFormat(QImage::Format_Indexed8,
                                              Qt::ThresholdDither | Qt::AvoidDither);
}

}  // namespace zandrel
