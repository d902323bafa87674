#include "platform/Config.h"

#include <functional>

#include <fmt/core.h>

#include "engine/assets/AssetFile.h"
#include "engine/core/Yaml.h"

namespace Vorn {
namespace {

using Visitor = std::function<void(const std::string& key, const Value& value)>;

void ForEachKey(const Value& map, const std::string& prefix, const Visitor& visit) {
    for (const auto& [name, value] : map.Members()) {
        if (value.IsMap()) {
            ForEachKey(value, prefix + name + ".", visit);
        } else {
            visit(prefix + name, value);
        }
    }
}

void ForEachKey(const std::filesystem::path& file, const Visitor& visit) {
    ForEachKey(Yaml::Parse(AssetFile(file).Bytes(), file.string()), "", visit);
}

std::string Unknown(std::string_view key) { return fmt::format("the configuration has no key \"{}\"", key); }

}  // namespace

Config::Config(const std::filesystem::path& defaults) {
    ForEachKey(defaults, [this](const std::string& key, const Value& value) { _values[key] = value; });
}

void Config::Override(const std::filesystem::path& file) {
    if (std::error_code unreadable; !exists(file, unreadable)) return;
    ForEachKey(file, [this](const std::string& key, const Value& value) {
        if (!_values.contains(key)) value.Fail(Unknown(key));
        if (value.IsNull() || value.IsList() != _values[key].IsList()) value.Fail("wrong kind of value for " + key);
        _values[key] = value;
    });
}

void Config::Set(std::string_view key, Value value) {
    const auto found = _values.find(key);
    if (found == _values.end()) throw DataError(Unknown(key));
    found->second = std::move(value);
}

const Value& Config::Get(std::string_view key) const {
    const auto found = _values.find(key);
    if (found == _values.end()) throw DataError(Unknown(key));
    return found->second;
}

}  // namespace Vorn
