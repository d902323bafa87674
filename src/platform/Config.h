#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/core/Value.h"

namespace Vorn {

/// The configuration: addresses, ids and the save key. assets/config.yaml gives every key and its default; nested
/// keys are joined by dots, as in "content.url". Asking for or overriding any other key throws DataError.
class Config {
public:
    static Config& Instance() { return Runtime::Get<Config>(); }

    /// Throws DataError.
    explicit Config(const std::filesystem::path& defaults);

    /// Lays a file of the same form over the present values; a missing file changes nothing. Throws DataError.
    void Override(const std::filesystem::path& file);
    void Set(std::string_view key, Value value);

    /// A number, a text or a list.
    const Value& Get(std::string_view key) const;
    const std::string& Text(std::string_view key) const { return Get(key).AsText(); }

private:
    using Values = std::map<std::string, Value, std::less<>>;

    Values _values;
};

}  // namespace Vorn
