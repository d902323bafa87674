/*
 * Holds one node of a data tree and hands it out as the type a caller asks for. The kind picks
 * which of the storage fields counts, and the As... readers check it before they convert. A
 * mismatch ends in Fail, which puts the place noted by SetSource in front of the problem. Lookups
 * by key go through Members, so they share its check of the kind.
 */
#include "engine/core/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/core.h>

namespace Vorn {

Value::Value() = default;
Value::Value(bool value) : _kind(Kind::Bool), _integer(value) {}
Value::Value(int value) : Value(std::int64_t{value}) {}
Value::Value(std::int64_t value) : _kind(Kind::Integer), _integer(value) {}
Value::Value(double value) : _kind(Kind::Number), _number(value) {}

// Goes through text because widening 0.1F directly would give 0.10000000149. Its shortest digits,
// "0.1", are parsed as a double instead.
Value::Value(float value) : _kind(Kind::Number) {
    char digits[32];
    std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, _number);
}

Value::Value(std::string text) : _kind(Kind::Text), _text(std::move(text)) {}
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(RefBase target) : _kind(Kind::Reference), _reference(target) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value Value::List(std::vector<Value> items) {
    Value list;
    list._kind = Kind::List;
    list._items = std::move(items);
    return list;
}

Value Value::Map() {
    Value map;
    map._kind = Kind::Map;
    return map;
}

bool Value::AsBool() const {
    if (_kind != Kind::Bool) Fail("expected true or false");
    return _integer != 0;
}

std::int64_t Value::AsInteger() const {
    if (_kind == Kind::Integer) return _integer;
    // 3.0 passes and 3.5 does not. NaN fails too, as it never equals itself, and the bound keeps
    // infinity and other huge numbers from the cast below, which would be undefined for them.
    if (_kind != Kind::Number || _number != std::trunc(_number) || std::abs(_number) >= 0x1p63) {
        Fail("expected a whole number");
    }
    return static_cast<std::int64_t>(_number);
}

int Value::AsInt() const {
    const std::int64_t number = AsInteger();
    // Narrowing changes a number that does not fit: 4294967296 turns into 0 and so differs.
    if (number != static_cast<int>(number)) Fail("the number is out of range");
    return static_cast<int>(number);
}

double Value::AsNumber() const {
    if (!IsNumber()) Fail("expected a number");
    return _kind == Kind::Integer ? static_cast<double>(_integer) : _number;
}

float Value::AsFloat() const {
    constexpr double largest = std::numeric_limits<float>::max();
    const double number = AsNumber();
    // A number beyond a float's range, such as 1e300, ends at the largest float; NaN becomes 0.
    return std::isnan(number) ? 0 : static_cast<float>(std::clamp(number, -largest, largest));
}

const std::string& Value::AsText() const {
    // A value of another kind has text only if SetSource gave it a spelling, so a number read from
    // "1.50" gives back "1.50".
    if (_kind != Kind::Text && _text.empty()) Fail("expected a text");
    return _text;
}

RefBase Value::AsReference() const {
    if (_kind != Kind::Reference) Fail("expected a reference");
    return _reference;
}

const std::vector<Value>& Value::Items() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return _items;
}

const std::vector<Value::Member>& Value::Members() const {
    if (!IsMap() && !IsNull()) Fail("expected a map");
    return _members;
}

// Searches in order and gives null for a missing key, but throws when this is neither a map nor
// null. The pointer leads into the member list, so a later Set may leave it dangling.
const Value* Value::Find(std::string_view key) const {
    const auto found = std::ranges::find(Members(), key, &Member::key);
    return found == _members.end() ? nullptr : &found->value;
}

const Value& Value::operator[](std::string_view key) const {
    const Value* found = Find(key);
    if (!found) Fail(fmt::format("'{}' is missing", key));
    return *found;
}

void Value::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : Members()) {
        // Fails on the member rather than on the map, so the error names the member's own line.
        if (std::ranges::find(keys, key) == keys.end()) value.Fail(fmt::format("unknown key '{}'", key));
    }
}

void Value::Append(Value item) {
    // Lets a null value grow into a list with its first item.
    _kind = Kind::List;
    _items.push_back(std::move(item));
}

void Value::Set(std::string key, Value value) {
    _kind = Kind::Map;
    const auto found = std::ranges::find(_members, key, &Member::key);
    if (found == _members.end()) {
        _members.push_back({std::move(key), std::move(value)});
    } else {
        // The member keeps its old position in the map.
        found->value = std::move(value);
    }
}

void Value::Fail(std::string_view problem) const {
    if (!_file) throw DataError(std::string(problem));
    if (_line == 0) throw DataError(fmt::format("{}: {}", *_file, problem));
    throw DataError(fmt::format("{}:{}: {}", *_file, _line, problem));
}

void Value::SetSource(std::shared_ptr<const std::string> file, int line, std::string spelling) {
    _file = std::move(file);
    _line = line;
    // An empty spelling leaves the present text alone.
    if (!spelling.empty()) _text = std::move(spelling);
}

}  // namespace Vorn
