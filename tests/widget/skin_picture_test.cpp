// Pad pictures are kept with one byte a pixel when they can be, and always
// show the colours of the file, over black.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "editor/SkinPicture.h"

namespace zandrel {
namespace {

// QImage picks the file format from the suffix of name, so ".png" keeps every pixel exact. The
// check is EXPECT because ASSERT cannot be used in a function that returns a value.
QString Saved(const QTemporaryDir& folder, const QImage& picture, const char* name) {
    const QString path = folder.filePath(QString::fromLatin1(name));
    EXPECT_TRUE(picture.save(path)) << name;
    return path;
}

// Equal sizes are asserted first, so that every read.pixel call stays in range.
void ExpectShowsAsOverBlack(const QImage& read, const QImage& drawn) {
    ASSERT_EQ(read.size(), drawn.size());
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb pixel = drawn.pixel(x, y);
            // Only alpha 0 turns black; other pixels are compared unblended, so drawn should hold
            // just fully clear or fully opaque ones.
            const QRgb overBlack = qAlpha(pixel) == 0 ? qRgb(0, 0, 0) : pixel;
            ASSERT_EQ(read.pixel(x, y), overBlack) << x << "," << y;
        }
}

TEST(SkinPictureTest, FewColoursTakeOneByteAPixelAndKeepTheirColours) {
    QTemporaryDir folder;
    QImage picture(40, 30, QImage::Format_ARGB32);
    // 16 reds times 15 greens give 240 colours; the clear pixel makes 241, within the 256 of an
    // indexed image.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            picture.setPixel(x, y, qRgb((x % 16) * 16, (y % 15) * 16, 200));
    picture.setPixel(3, 4, qRgba(0, 0, 0, 0));  // a GIF's transparent colour
    const QImage read = ReadSkinPicture(Saved(folder, picture, "few.png"));
    EXPECT_EQ(read.format(), QImage::Format_Indexed8);
    ExpectShowsAsOverBlack(read, picture);
}

TEST(SkinPictureTest, MoreColoursThanATableHoldsAreNotDithered) {
    QTemporaryDir folder;
    QImage picture(30, 30, QImage::Format_RGB32);
    // Each pixel has its own red and green pair, so there are 900 colours, and any reduction to
    // 256 would fail the exact comparison.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) picture.setPixel(x, y, qRgb(x * 8, y * 8, (x + y) % 7));
    const QImage read = ReadSkinPicture(Saved(folder, picture, "many.png"));
    EXPECT_EQ(read.format(), QImage::Format_RGB32);
    ExpectShowsAsOverBlack(read, picture);
}

TEST(SkinPictureTest, WhatIsNotAPictureReadsAsNothing) {
    // A failed read is reported as a null image.
    EXPECT_TRUE(ReadSkinPicture(QStringLiteral("/nonexistent/skin.gif")).isNull());
}

}  // namespace
}  // namespace zandrel
