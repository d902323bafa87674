/*
 * Builds a flat table of dotted keys from the defaults, each with its value and kind, and lets
 * later values replace only what is already there. The constructor alone adds keys; Override and
 * Set go through Check first, which is why they can use the result of a lookup without testing it.
 */
#include "platform/Config.h"

#include <functional>

#include <fmt/core.h>

#include "engine/assets/AssetFile.h"
#include "engine/core/Yaml.h"
#include "platform/ConfigKinds.h"

namespace Vorn {
namespace {

using Visitor = std::function<void(const std::string& key, const Value& value)>;

// Maps are descended into and not reported themselves, so `a: {b: 1}` is visited once, as "a.b",
// and an empty map yields nothing. Lists are passed on whole.
void ForEachKey(const Value& map, const std::string& prefix, const Visitor& visit) {
    for (const auto& [name, value] : map.Members()) {
        if (value.IsMap()) {
            ForEachKey(value, prefix + name + ".", visit);
        } else {
            visit(prefix + name, value);
        }
    }
}

std::string Unknown(std::string_view key) { return fmt::format("the configuration has no key \"{}\"", key); }

}  // namespace

Config::Config(const std::filesystem::path& defaults) {
    std::map<std::string, std::string, std::less<>> kinds;
    // The parser reports tags through this callback, so the kinds are complete before the loop
    // below looks them up.
    const auto tagged = [&kinds](const std::string& key, std::string_view kind) { kinds[key] = kind; };
    const Value file = Yaml::Parse(AssetFile(defaults).Bytes(), defaults.string(), tagged);
    ForEachKey(file, "", [&](const std::string& key, const Value& value) {
        const auto kind = kinds.find(key);
        if (kind == kinds.end()) value.Fail(fmt::format("{} has no kind, such as !text", key));
        if (!ConfigKinds::Expected(kind->second))
            value.Fail(fmt::format("{}: there is no kind !{}", key, kind->second));
        // Stored before the check, because Check finds the kind through _entries.
        _entries[key] = {value, kind->second};
        Check(key, value);
    });
}

void Config::Override(const std::filesystem::path& file) {
    // The overload with an error code returns false instead of throwing, so a path that cannot be
    // examined counts as a missing file.
    if (std::error_code unreadable; !exists(file, unreadable)) return;
    // All of it is checked before any of it is taken, so that a mistake leaves the defaults whole.
    std::vector<std::pair<std::string, Value>> given;
    ForEachKey(Yaml::Parse(AssetFile(file).Bytes(), file.string()), "",
               [&](const std::string& key, const Value& value) {
                   Check(key, value);
                   given.emplace_back(key, value);
               });
    for (auto& [key, value] : given) _entries.find(key)->second.value = std::move(value);
}

void Config::Set(std::string_view key, Value value) {
    Check(key, value);
    _entries.find(key)->second.value = std::move(value);
}

const Value& Config::Get(std::string_view key) const {
    const auto found = _entries.find(key);
    if (found == _entries.end()) throw DataError(Unknown(key));
    return found->second.value;
}

void Config::Check(std::string_view key, const Value& value) const {
    const auto found = _entries.find(key);
    // Failing through the value lets the error point to where it was written. Get has no value at
    // hand and throws by itself.
    if (found == _entries.end()) value.Fail(Unknown(key));
    const std::string& kind = found->second.kind;
    if (!ConfigKinds::Fits(kind, value)) value.Fail(fmt::format("{}: expected {}", key, *ConfigKinds::Expected(kind)));
}

}  // namespace Vorn
