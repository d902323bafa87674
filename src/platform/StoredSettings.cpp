/*
 * Keeps settings in a map in memory and mirrors it to one JSON file. The constructor fills the map
 * from the file, the getters read only the map, and the setters all pass through Set, which
 * changes the map and then calls Flush.
 */
#include "platform/StoredSettings.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace Vorn {

StoredSettings::StoredSettings(std::filesystem::path file) : _file(std::move(file)) {
    if (const auto text = Files::Read(_file)) {
        try {
            Value values = Json::Parse(*text, _file.string());
            if (!values.IsMap()) values.Fail("expected an object");
            // Assigned only after the check, so a file that fails it leaves the map empty.
            _values = std::move(values);
        } catch (const DataError& error) {
            Log::Warning("The settings are damaged and start afresh: {}", error.what());
        }
    }
    // Rendered from the map, not copied from the file: a damaged file stays untouched until a
    // setting really changes.
    _written = Json::Write(_values, Json::Layout::Indented);
}

int StoredSettings::GetInt(std::string_view key, int fallback) const {
    const Value* value = _values.Find(key);
    // A stored 3000000000 is an integer but too large for an int, so it reads as the fallback.
    const bool fits = value && value->GetKind() == Value::Kind::Integer && std::in_range<int>(value->AsInteger());
    return fits ? value->AsInt() : fallback;
}

float StoredSettings::GetFloat(std::string_view key, float fallback) const {
    const Value* value = _values.Find(key);
    const bool fits = value && value->IsNumber() && std::abs(value->AsNumber()) <= std::numeric_limits<float>::max();
    return fits ? value->AsFloat() : fallback;
}

std::string StoredSettings::GetString(std::string_view key, std::string fallback) const {
    const Value* value = _values.Find(key);
    if (value && value->IsText()) return value->AsText();
    return fallback;
}

void StoredSettings::SetInt(std::string key, int value) { Set(std::move(key), value); }

void StoredSettings::SetFloat(std::string key, float value) { Set(std::move(key), value); }

void StoredSettings::SetString(std::string key, std::string value) { Set(std::move(key), std::move(value)); }

void StoredSettings::Set(std::string key, Value value) {
    _values.Set(std::move(key), std::move(value));
    Flush();
}

bool StoredSettings::Flush() {
    std::string text = Json::Write(_values, Json::Layout::Indented);
    // An unchanged text skips the write. After a failed one `_written` keeps its old value, so the
    // next Flush tries again.
    if (text != _written && !Files::Write(_file, text)) return false;
    _written = std::move(text);
    return true;
}

}  // namespace Vorn
