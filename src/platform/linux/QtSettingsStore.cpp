#include "platform/linux/QtSettingsStore.h"

#include <QStringList>

namespace zandrel {
namespace {
const QString kSection = QStringLiteral("Startup/");
}

QtSettingsStore::QtSettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            QStringLiteral("Zandrel"), QStringLiteral("Zandrel"))) {
}

QtSettingsStore::QtSettingsStore(const QString& fileName)
    : settings_(std::make_unique<QSettings>(fileName, QSettings::IniFormat)) {}

std::string QtSettingsStore::Read(const std::string& key) {
    settings_->sync();  // see what another Zandrel stored meanwhile
    const QVariant value = settings_->value(kSection + QString::fromStdString(key));
    // A value written by hand as "a, b" comes back as a list: keep its text.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(", ").toStdString();
    return value.toString().toStdString();
}

void QtSettingsStore::Write(const std::string& key, const std::string& value) {
    settings_->setValue(kSection + QString::fromStdString(key), QString::fromStdString(value));
    settings_->sync();
}

}  // namespace zandrel
