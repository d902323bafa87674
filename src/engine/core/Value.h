#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace Vorn {

/// Data that is not what it should be. The text starts with the file, and the line where that is known.
class DataError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A tree of plain data that remembers where it was read: what YAML and JSON are turned into. Maps keep their order.
/// Asking for the wrong kind throws a DataError that names the place.
class Value {
public:
    enum class Kind { Null, Bool, Integer, Number, Text, List, Map, Reference };
    struct Member;

    Value();
    Value(bool value);
    Value(int value);
    Value(std::int64_t value);
    Value(double value);
    /// Keeps the float's shortest decimal form, so 0.1F is written as 0.1.
    Value(float value);
    Value(std::string text);
    Value(const char* text);
    Value(RefBase target);
    static Value List(std::vector<Value> items = {});
    static Value Map();

    // Out of line, to keep this much-included header cheap to compile.
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Number; }
    bool IsText() const { return _kind == Kind::Text; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }

    bool AsBool() const;
    std::int64_t AsInteger() const;
    int AsInt() const;
    double AsNumber() const;
    /// Always finite.
    float AsFloat() const;
    /// Also gives a number or truth value from YAML as it was written.
    const std::string& AsText() const;
    RefBase AsReference() const;

    /// Null counts as an empty list, and as an empty map.
    const std::vector<Value>& Items() const;
    const std::vector<Member>& Members() const;
    const Value* Find(std::string_view key) const;
    /// A member that must be there.
    const Value& operator[](std::string_view key) const;
    /// Fails on a member with any other key.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    void Append(Value item);
    /// Adds a member, or replaces the one with that key.
    void Set(std::string key, Value value);

    /// Throws a DataError: "file:line: problem".
    [[noreturn]] void Fail(std::string_view problem) const;
    void SetSource(std::shared_ptr<const std::string> file, int line, std::string spelling = {});

private:
    Kind _kind = Kind::Null;
    int _line = 0;
    std::int64_t _integer = 0;
    double _number = 0;
    RefBase _reference;
    std::string _text;
    std::vector<Value> _items;
    std::vector<Member> _members;
    std::shared_ptr<const std::string> _file;
};

struct Value::Member {
    std::string key;
    Value value;
};

}  // namespace Vorn
