#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/core/Value.h"

namespace Vorn {

/// A few numbers and texts by key that outlast the run. Every change is on the disk when its setter returns. A key
/// that is missing or holds another kind of value reads as the fallback.
class StoredSettings {
public:
    static StoredSettings& Instance() { return Runtime::Get<StoredSettings>(); }

    /// A damaged file counts as an empty one, with a warning.
    explicit StoredSettings(std::filesystem::path file);

    bool HasKey(std::string_view key) const { return _values.Find(key) != nullptr; }

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;

    void SetInt(std::string key, int value);
    void SetFloat(std::string key, float value);
    void SetString(std::string key, std::string value);

    /// Writes what a failed write left unwritten. False when that fails again.
    bool Flush();
    void Shutdown() { Flush(); }

private:
    void Set(std::string key, Value value);

    std::filesystem::path _file;
    Value _values = Value::Map();
    std::string _written;
};

}  // namespace Vorn
