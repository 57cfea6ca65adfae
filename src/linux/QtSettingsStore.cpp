#include "linux/QtSettingsStore.h"

#include <QStandardPaths>
#include <QStringList>

namespace zandrel {
namespace {
const QString kSection = QStringLiteral("Startup/");

// A value written by hand as "a, b" comes back as a list: keep its text.
QString TextOf(const QVariant& value) {
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(", ");
    return value.toString();
}
}  // namespace

// The user's file is named outright: a store found by organisation and
// program would also look for three more files (the organisation's and two
// system-wide ones) at every read, ten system calls where one does.
QtSettingsStore::QtSettingsStore()
    : QtSettingsStore(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                      QStringLiteral("/Zandrel/Zandrel.ini")) {}

QtSettingsStore::QtSettingsStore(const QString& fileName)
    : settings_(std::make_unique<QSettings>(fileName, QSettings::IniFormat)) {}

// QSettings keeps the file's contents in memory and sync() reads the file
// again only when its size or modification time changed, so a read costs
// one stat() and still sees what another Zandrel stored meanwhile.
std::string QtSettingsStore::Read(const std::string& key) {
    settings_->sync();
    return TextOf(settings_->value(kSection + QString::fromStdString(key))).toStdString();
}

void QtSettingsStore::Write(const std::string& key, const std::string& value) {
    const QString name = kSection + QString::fromStdString(key);
    const QString text = QString::fromStdString(value);
    // When the file as it is now already holds the text, writing it would
    // rewrite the same file (a lock file and two flushes to disk each time).
    settings_->sync();
    if (settings_->contains(name) && TextOf(settings_->value(name)) == text) return;
    settings_->setValue(name, text);
    settings_->sync();
}

}  // namespace zandrel
