#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "linux/QtSettingsStore.h"

namespace zandrel {
namespace {

TEST(QtSettingsStore, RoundTripsEveryValueExactly) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Zandrel.ini"));
    const std::vector<std::pair<std::string, std::string>> values = {
        {"DosLocation", "C:\\Games\\sneskey.exe"}, {"QB0", "a, b"},
        {"Pad1FontColor", "&H0000C0C0&"},          {"LastLoad", " /x y/z.ini "},
        {"Odd", "semi;colon = \"quoted\" #hash"},  {"Unicode", "Sp\xc3\xa4ter"}};
    {
        QtSettingsStore store(file);
        for (const auto& [key, value] : values) store.Write(key, value);
        EXPECT_EQ(store.Read("Never"), "");
    }
    QtSettingsStore reread(file);
    for (const auto& [key, value] : values) EXPECT_EQ(reread.Read(key), value) << key;
    QFile ini(file);
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().startsWith("[Startup]"));
}

TEST(QtSettingsStore, AHandWrittenListKeepsItsText) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Zandrel.ini"));
    QFile ini(file);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Startup]\r\nQB0=a, b\r\nMode=Dos\r\n");
    ini.close();
    QtSettingsStore store(file);
    EXPECT_EQ(store.Read("QB0"), "a, b");
    EXPECT_EQ(store.Read("Mode"), "Dos");
}

TEST(QtSettingsStore, AGarbledFileReadsAsEmptyAndStaysWritable) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Zandrel.ini"));
    QFile ini(file);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QByteArray("\x00\xff[[[=\n=\n\x01", 11));
    ini.close();
    QtSettingsStore store(file);
    EXPECT_EQ(store.Read("Mode"), "");
    store.Write("Mode", "Dos");
    EXPECT_EQ(store.Read("Mode"), "Dos");
}

// Another Zandrel rewrites the file (QSettings objects of one process share
// their copy, so the other writer is played by writing the file directly): a
// read sees its value, and a write is never dropped as one that changes
// nothing because of an outdated copy.
TEST(QtSettingsStore, SeesAnotherWriterAndNeverDropsAChange) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Zandrel.ini"));
    const auto rewrite = [&file](const QByteArray& contents) {
        QFile ini(file);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(contents);
    };
    const auto contents = [&file] {
        QFile ini(file);
        return ini.open(QIODevice::ReadOnly) ? ini.readAll() : QByteArray();
    };
    // The sizes differ at each step: QSettings notices a change by size and
    // modification time, and the time may not move within a millisecond.
    QtSettingsStore store(file);
    store.Write("Mode", "Dos");
    rewrite("[Startup]\nMode=9X\n");
    store.Write("Mode", "Dos");  // its copy still says "Dos"
    EXPECT_TRUE(contents().contains("Mode=Dos")) << contents().toStdString();

    rewrite("[Startup]\nMode=9X\nFirstRun=False\n");
    EXPECT_EQ(store.Read("Mode"), "9X");
    EXPECT_EQ(store.Read("FirstRun"), "False");
}

TEST(QtSettingsStore, AnEmptyValueCreatesAMissingKey) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Zandrel.ini"));
    QtSettingsStore store(file);
    store.Write("DosLocation", "");
    store.Write("DosLocation", "");  // already there: nothing changes
    QFile ini(file);
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll().count("DosLocation="), 1);
}

}  // namespace
}  // namespace zandrel
