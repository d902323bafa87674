#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/core/Value.h"

namespace Vorn {

/// The configuration: addresses, ids and the save key. assets/config.yaml gives every key, its default and its kind
/// (ConfigKinds); nested keys are joined by dots, as in "content.url". Asking for or overriding any other key, or with
/// a value of another kind, throws DataError.
class Config {
public:
    static Config& Instance() { return Runtime::Get<Config>(); }

    /// Throws DataError, also for a value without a kind or whose default is not of it.
    explicit Config(const std::filesystem::path& defaults);

    /// Lays a file of the same form over the present values; a missing file changes nothing. Throws DataError, which
    /// names the file, the line, the key and the kind expected, and then nothing of the file has been taken.
    void Override(const std::filesystem::path& file);
    void Set(std::string_view key, Value value);

    /// A number, a text or a list.
    const Value& Get(std::string_view key) const;
    const std::string& Text(std::string_view key) const { return Get(key).AsText(); }

private:
    struct Entry {
        Value value;
        std::string kind;
    };
    using Entries = std::map<std::string, Entry, std::less<>>;

    /// Throws unless `value` may stand for the key.
    void Check(std::string_view key, const Value& value) const;

    Entries _entries;
};

}  // namespace Vorn
