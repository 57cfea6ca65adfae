// Pad pictures are kept with one byte a pixel when they can be, and always
// show the colours of the file, over black.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "editor/SkinPicture.h"
#include "files/GifPicture.h"
#include "widget/GifBuilder.h"

namespace zandrel {
namespace {

// The png suffix used by the callers makes Qt save without loss, so colours and full transparency
// reach the reader unchanged. A failed save is only recorded: the path is returned all the same
// and the test goes on with it.
QString Saved(const QTemporaryDir& folder, const QImage& picture, const char* name) {
    const QString path = folder.filePath(QString::fromLatin1(name));
    EXPECT_TRUE(picture.save(path)) << name;
    return path;
}

// Compares through pixel(), which looks an indexed picture's colours up in its table, so the two
// pictures may differ in format. Only fully transparent pixels are turned to black. One of partial
// alpha would be compared as it stands, not blended, so `drawn` should hold none. A failed ASSERT
// leaves this helper at the first wrong pixel, not the calling test.
void ExpectShowsAsOverBlack(const QImage& read, const QImage& drawn) {
    ASSERT_EQ(read.size(), drawn.size());
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb pixel = drawn.pixel(x, y);
            // A pixel of qRgba(0, 0, 0, 0) is expected as qRgb(0, 0, 0), which is opaque black:
            // the alpha byte counts in the comparison too.
            const QRgb overBlack = qAlpha(pixel) == 0 ? qRgb(0, 0, 0) : pixel;
            ASSERT_EQ(read.pixel(x, y), overBlack) << x << "," << y;
        }
}

TEST(SkinPictureTest, FewColoursTakeOneByteAPixelAndKeepTheirColours) {
    QTemporaryDir folder;
    QImage picture(40, 30, QImage::Format_ARGB32);
    // 16 steps of red by 15 of green make 240 colours, all with blue at 200. The black that the
    // transparent pixel shows as is one more, so 241 entries are needed and a table of 256 still
    // holds them.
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
    // Every pixel has its own pair of red and green, 0 to 232 in steps of 8, so the 900 pixels
    // hold 900 colours. That is far past 256, and an exact comparison fails if any of them is
    // merged with a near one.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) picture.setPixel(x, y, qRgb(x * 8, y * 8, (x + y) % 7));
    const QImage read = ReadSkinPicture(Saved(folder, picture, "many.png"));
    EXPECT_EQ(read.format(), QImage::Format_RGB32);
    ExpectShowsAsOverBlack(read, picture);
}

// GIFs are read by a reader of their own. What it makes must show exactly as
// Qt's own reading shows over black. The files it leaves to Qt (damaged or
// odd ones, which Qt may read differently each time) are only named.
void ExpectShowsAsQtReadsIt(const QByteArray& gif, bool ownReader, const char* name) {
    SCOPED_TRACE(name);
    // The view borrows the bytes of `gif`, which outlives the call. The reader is asked directly
    // here because ReadSkinPicture's result would not tell which of the two readers made it.
    const bool taken = ReadGifPicture(std::string_view(gif.constData(), gif.size())).has_value();
    EXPECT_EQ(taken, ownReader);
    if (!taken) return;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("picture.gif"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(gif);
    // Closing writes out what QFile still buffers. Both readings below open the file by its path
    // and need it whole.
    file.close();
    const QImage qt(path);
    ASSERT_FALSE(qt.isNull());
    const QImage read = ReadSkinPicture(path);
    EXPECT_EQ(read.format(), QImage::Format_Indexed8);
    // The conversion to ARGB32 keeps the alpha of 0 that marks Qt's transparent pixels, which the
    // comparison then expects as black.
    ExpectShowsAsOverBlack(read, qt.convertToFormat(QImage::Format_ARGB32));
}

TEST(SkinPictureTest, ShippedPicturesReadAsQtReadsThem) {
    const QDir assets(QStringLiteral(ZANDREL_ASSETS_DIR));
    QStringList files = {assets.filePath(QStringLiteral("About.gif"))};
    for (const QString& name :
         QDir(assets.filePath(QStringLiteral("Skins"))).entryList({QStringLiteral("*.gif")}))
        files << assets.filePath(QStringLiteral("Skins/") + name);
    // Guards against a wrong assets folder: entryList gives an empty list for a missing one, and
    // the loop would then check little. About.gif and at least six skins must be there.
    ASSERT_GE(files.size(), 7);
    for (const QString& path : files) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        ExpectShowsAsQtReadsIt(file.readAll(), true, path.toUtf8().constData());
    }
}

TEST(SkinPictureTest, GifsOfEveryKindReadAsQtReadsThem) {
    const QList<QRgb> four = {qRgb(200, 0, 0), qRgb(0, 200, 0), qRgb(0, 0, 200), qRgb(9, 9, 9)};
    // Gives colour indices row by row, each below `colours`. With a width of 7 and 4 colours the
    // first row is 0 3 2 1 0 3 2 and the second starts at 5 % 4 = 1, so a shifted or swapped row
    // shows up as wrong colours.
    const auto pattern = [](int width, int height, int colours) {
        std::vector<int> pixels;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) pixels.push_back((x * 3 + y * 5) % colours);
        return pixels;
    };
    QList<QRgb> all(256);
    for (int i = 0; i < 256; ++i) all[i] = qRgb(i, 255 - i, 100);  // no black among them
    std::vector<int> everyIndex(256);
    // Fills the 16 by 16 case, where each of the 256 table entries is used by exactly one pixel.
    for (int i = 0; i < 256; ++i) everyIndex[i] = i;

    // `ownReader` tells whether ReadGifPicture is expected to take the file. Where it is false,
    // only the refusal is checked and no pixels are compared.
    struct Case {
        const char* name;
        test::GifLayout gif;
        bool ownReader;
    };
    // The first entry is also the base of the damaged file made after the loop, so it has to stay
    // a file that is otherwise good. Some cases rest on their numbers: 13 interlaced rows give
    // each of the four passes at least two rows, pattern(7, 5, 8) yields indices 4 to 7 that a
    // table of four lacks, and a 5 by 5 picture placed at 3, 2 reaches past a 6 by 6 screen on the
    // right and at the bottom.
    const Case cases[] = {
        {"plain", {{7, 5}, four, 0, -1, {0, 0, 7, 5}, {}, false, pattern(7, 5, 4)}, true},
        {"interlaced over every pass",
         {{6, 13}, four, 0, -1, {0, 0, 6, 13}, {}, true, pattern(6, 13, 4)},
         true},
        {"a transparent colour",
         {{7, 5}, four, 0, 1, {0, 0, 7, 5}, {}, false, pattern(7, 5, 4)},
         true},
        {"a smaller picture on the background colour",
         {{9, 8}, four, 2, -1, {2, 3, 4, 3}, {}, false, pattern(4, 3, 4)},
         true},
        {"a smaller picture with a transparent colour",
         {{9, 8}, four, 2, 0, {2, 3, 4, 3}, {}, false, pattern(4, 3, 4)},
         true},
        {"a local table",
         {{7, 5},
          four,
          0,
          -1,
          {0, 0, 7, 5},
          {qRgb(1, 2, 3), qRgb(250, 250, 0)},
          false,
          pattern(7, 5, 2)},
         true},
        {"two colours",
         {{7, 5}, {four[0], four[1]}, 0, -1, {0, 0, 7, 5}, {}, false, pattern(7, 5, 2)},
         true},
        {"no table at all", {{4, 4}, {}, 0, -1, {0, 0, 4, 4}, {}, false, pattern(4, 4, 4)}, false},
        {"indices past the table",
         {{7, 5}, four, 0, -1, {0, 0, 7, 5}, {}, false, pattern(7, 5, 8)},
         false},
        {"a picture hanging over the screen's edge",
         {{6, 6}, four, 0, 3, {3, 2, 5, 5}, {}, false, pattern(5, 5, 4)},
         true},
        {"256 colours, none black",
         {{16, 16}, all, 0, -1, {0, 0, 16, 16}, {}, false, everyIndex},
         true},
        {"no end code",
         {{7, 5}, four, 0, -1, {0, 0, 7, 5}, {}, false, pattern(7, 5, 4), 0, false},
         true},
        {"a smaller picture on a local table's background",
         {{9, 8}, four, 2, -1, {2, 3, 4, 3}, four, false, pattern(4, 3, 4)},
         false},
        {"cut short",
         {{40, 30}, four, 0, -1, {0, 0, 40, 30}, {}, false, pattern(40, 30, 4), 0, true, 200},
         false},
    };
    for (const Case& c : cases) ExpectShowsAsQtReadsIt(test::BuildGif(c.gif), c.ownReader, c.name);

    QByteArray wrongCode = test::BuildGif(cases[0].gif);
    // The place is counted from the end of the file, so it depends on how BuildGif finishes one.
    // If that changes, check that this byte still lies in the picture's codes.
    wrongCode[wrongCode.size() - 6] = char(0xff);  // codes that are not in the table yet
    ExpectShowsAsQtReadsIt(wrongCode, false, "a code not in the table");
    ExpectShowsAsQtReadsIt(QByteArray("GIF89a\x07\x00"), false, "a header alone");
    ExpectShowsAsQtReadsIt(QByteArray("GIF87a") + QByteArray(40, '\xff'), false, "garbage");
}

TEST(SkinPictureTest, WhatIsNotAPictureReadsAsNothing) {
    // A file that cannot be opened gives a null image, which callers can test for with isNull().
    EXPECT_TRUE(ReadSkinPicture(QStringLiteral("/nonexistent/skin.gif")).isNull());
}

}  // namespace
}  // namespace zandrel
