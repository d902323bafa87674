#pragma once

#include <concepts>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/core/describe/Enum.h"

namespace Vorn {

/// Finds what a path in scene data names.
class RefResolver {
public:
    using Test = bool (*)(Tracked&);

    /// The object at `path` if it passes `accepts`, else its first component that does. Throws DataError.
    virtual Tracked& Resolve(const Value& path, Test accepts, const std::type_info& wanted) const = 0;

    struct Member {
        Tracked& target;
        std::string name;
    };
    /// Splits "path/Type.name" into the object or component that has the field or method, and its name.
    virtual Member ResolveMember(const Value& path) const = 0;

protected:
    ~RefResolver() = default;
};

struct ReadContext {
    /// For a player's files, which another version may have written: unknown keys and nulls are passed over.
    bool lenient = false;
    const RefResolver* resolver = nullptr;
};

/// Is shown what a field holds of the scene.
class RefVisitor {
public:
    virtual void VisitRef(RefBase&) {}
    virtual void VisitCall(const std::string& /*method*/) {}

protected:
    ~RefVisitor() = default;
};

/// How a field's type is read from and written to a Value. Specialise it for a type with a form of its own:
///
///     static void Read(const Value&, T&, const ReadContext&);  // Throws DataError.
///     static Value Write(const T&);
///     static void Visit(T&, RefVisitor&);                      // Only where T holds references.
template <class T>
struct Codec;

template <class T>
void VisitRefs(T& value, RefVisitor& visitor) {
    if constexpr (requires { Codec<T>::Visit(value, visitor); }) Codec<T>::Visit(value, visitor);
}

/// Vectors are [x, y, z] or {x:, y:, z:}, or one number for every axis; a 3D vector may leave z at what it was.
/// A rotation is {x:, y:, z:, w:} or a list of Euler degrees. A colour is "#RRGGBB[AA]" or {r:, g:, b:, a:}.
template <class T>
concept PlainField = std::same_as<T, bool> || std::floating_point<T> || std::same_as<T, std::string> ||
    std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4> || std::same_as<T, Quat> ||
    std::same_as<T, Color> || std::same_as<T, Rect> || std::same_as<T, Inset> || std::same_as<T, Value>;

template <PlainField T>
struct Codec<T> {
    static void Read(const Value& value, T& field, const ReadContext&);
    static Value Write(const T& field);
};

std::int64_t ReadInteger(const Value& value, std::int64_t min, std::uint64_t max);
/// A number, a name, or a list of names whose bits are joined.
std::int64_t ReadEnum(const Value& value, const EnumInfo& info, std::int64_t min, std::uint64_t max);

template <class T>
requires(std::integral<T> && !std::same_as<T, bool>) struct Codec<T> {
    static void Read(const Value& value, T& field, const ReadContext&) {
        field = static_cast<T>(ReadInteger(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
    static Value Write(T field) { return static_cast<std::int64_t>(field); }
};

template <NamedEnum T>
struct Codec<T> {
    static void Read(const Value& value, T& field, const ReadContext&) {
        using Limits = std::numeric_limits<std::underlying_type_t<T>>;
        field = static_cast<T>(ReadEnum(value, DescribeEnum(T{}), Limits::min(), Limits::max()));
    }
    static Value Write(T field) { return static_cast<std::int64_t>(field); }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Value& value, std::vector<T>& field, const ReadContext& context) {
        field.clear();
        // Items with GLM's vectors in them would be copied as the list grows, since those do not say that they move
        // without throwing: a room's dolls with their parts.
        field.reserve(value.Items().size());
        for (const Value& item : value.Items()) Codec<T>::Read(item, field.emplace_back(), context);
    }
    static Value Write(const std::vector<T>& field) {
        Value list = Value::List();
        for (const T& item : field) list.Append(Codec<T>::Write(item));
        return list;
    }
    static void Visit(std::vector<T>& field, RefVisitor& visitor) {
        for (T& item : field) VisitRefs(item, visitor);
    }
};

RefBase ReadRef(const Value& value, const ReadContext& context, RefResolver::Test accepts, const std::type_info& type);

template <class T>
struct Codec<Ref<T>> {
    static void Read(const Value& value, Ref<T>& field, const ReadContext& context) {
        const auto accepts = [](Tracked& target) { return dynamic_cast<T*>(&target) != nullptr; };
        static_cast<RefBase&>(field) = ReadRef(value, context, accepts, typeid(T));
    }
    static Value Write(const Ref<T>& field) { return static_cast<const RefBase&>(field); }
    static void Visit(Ref<T>& field, RefVisitor& visitor) { visitor.VisitRef(field); }
};

/// A whole T from a value.
template <class T>
T FromValue(const Value& value, const ReadContext& context = {}) {
    T result{};
    Codec<T>::Read(value, result, context);
    return result;
}

template <class T>
Value ToValue(const T& source) {
    return Codec<T>::Write(source);
}

}  // namespace Vorn
