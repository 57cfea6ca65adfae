/*
 * Stands in for the settings store with a map, so a test can preset values directly without adding
 * to the record of writes.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/SettingsStore.h"

namespace zandrel::test {

// Settings kept in memory; records every write in order.
class MemorySettingsStore : public SettingsStore {
  public:
    std::string Read(const std::string& key) override {
        const auto found = values.find(key);
        // A missing key reads like an empty value; Has tells the two apart.
        return found == values.end() ? "" : found->second;
    }
    void Write(const std::string& key, const std::string& value) override {
        values[key] = value;
        writes.emplace_back(key, value);
    }
    bool Has(const std::string& key) const { return values.count(key) != 0; }

    std::map<std::string, std::string> values;
    std::vector<std::pair<std::string, std::string>> writes;
};

}  // namespace zandrel::test
