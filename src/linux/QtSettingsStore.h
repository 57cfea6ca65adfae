#pragma once
#include <QSettings>
#include <memory>

#include "platform/SettingsStore.h"

namespace zandrel {

// Settings in $XDG_CONFIG_HOME/Zandrel/Zandrel.ini (INI format, user scope),
// group [Startup]. Each write is synced to disk at once; a write of the text
// the file already holds for the key leaves the file alone.
class QtSettingsStore : public SettingsStore {
  public:
    QtSettingsStore();
    // A store in an explicit file (tests).
    explicit QtSettingsStore(const QString& fileName);

    std::string Read(const std::string& key) override;
    void Write(const std::string& key, const std::string& value) override;

  private:
    std::unique_ptr<QSettings> settings_;
};

}  // namespace zandrel
