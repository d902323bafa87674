/*
 * Turns Values into typed fields and back. Codec::Read picks a ReadPlain overload by the field's
 * type, and the small float records share ReadAxes, which works on a list of named pointers from
 * AxesOf. Write uses the same list, so names and order agree in both directions. Integers, enums
 * and references have plain functions here, which the templates in the header call with their
 * limits or type test.
 */
#include "engine/core/describe/Codec.h"

#include <fmt/core.h>

#include "engine/core/TypeName.h"

namespace Vorn {
namespace {

/// The floats of a small record, by name.
struct Axis {
    // The pointer leads into the record given to AxesOf, so the list must not outlive that record.
    const char* name;
    float* value;
};
using Axes = std::vector<Axis>;

Axes AxesOf(Vec2& v) { return {{"x", &v.x}, {"y", &v.y}}; }
Axes AxesOf(Vec3& v) { return {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}}; }
Axes AxesOf(Vec4& v) { return {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}, {"w", &v.w}}; }
Axes AxesOf(Quat& q) { return {{"x", &q.x}, {"y", &q.y}, {"z", &q.z}, {"w", &q.w}}; }
Axes AxesOf(Color& c) { return {{"r", &c.r}, {"g", &c.g}, {"b", &c.b}, {"a", &c.a}}; }
Axes AxesOf(Rect& r) { return {{"x", &r.x}, {"y", &r.y}, {"width", &r.width}, {"height", &r.height}}; }
Axes AxesOf(Inset& i) { return {{"left", &i.left}, {"top", &i.top}, {"right", &i.right}, {"bottom", &i.bottom}}; }

// Writes straight into the record: axes that a map does not name keep their values, and a failure
// halfway leaves the earlier ones changed.
void ReadAxes(const Value& value, const Axes& axes, const ReadContext& context) {
    if (value.IsNumber()) {
        for (const Axis& axis : axes) *axis.value = value.AsFloat();
    } else if (value.IsMap()) {
        std::size_t known = 0;
        for (const Axis& axis : axes) {
            const Value* given = value.Find(axis.name);
            if (!given) continue;
            *axis.value = given->AsFloat();
            ++known;
        }
        // Counting finds strangers without a second search: {x: 1, q: 2} has two members but only
        // one known axis.
        if (known != value.Members().size() && !context.lenient) value.Fail("unknown axis");
    } else {
        // Null arrives here as an empty list and fails on the count.
        const auto& items = value.Items();
        // [1, 2] sets x and y of a 3D vector and leaves z. No other size may fall short.
        const bool leavesZ = axes.size() == 3 && items.size() == 2;
        if (items.size() != axes.size() && !leavesZ) value.Fail(fmt::format("expected {} numbers", axes.size()));
        for (std::size_t i = 0; i < items.size(); ++i) *axes[i].value = items[i].AsFloat();
    }
}

// Serves the records that have no overload of their own below; for an equal match the compiler
// prefers the plain function.
template <class T>
void ReadPlain(const Value& value, T& field, const ReadContext& context) {
    ReadAxes(value, AxesOf(field), context);
}

void ReadPlain(const Value& value, bool& field, const ReadContext&) { field = value.AsBool(); }
void ReadPlain(const Value& value, float& field, const ReadContext&) { field = value.AsFloat(); }
void ReadPlain(const Value& value, double& field, const ReadContext&) { field = value.AsNumber(); }
void ReadPlain(const Value& value, Value& field, const ReadContext&) { field = value; }
void ReadPlain(const Value& value, std::string& field, const ReadContext&) {
    // AsText also lets an unquoted number from YAML fill a text field, spelled as in the file.
    field = value.IsNull() ? std::string() : value.AsText();
}

void ReadPlain(const Value& value, Quat& field, const ReadContext& context) {
    if (value.IsMap()) return ReadAxes(value, AxesOf(field), context);
    // Only a map holds raw quaternion parts. A list is read as three angles, and a lone 90 means
    // 90 for each of them.
    field = FromEuler(FromValue<Vec3>(value));
}

void ReadPlain(const Value& value, Color& field, const ReadContext& context) {
    if (value.IsMap()) return ReadAxes(value, AxesOf(field), context);
    const auto color = value.IsText() ? Color::Parse(value.AsText()) : std::nullopt;
    // An unquoted # begins a comment in YAML, so such a colour arrives as null and ends here.
    if (!color) value.Fail("expected a colour in quotes, such as \"#FF7FA8\"");
    field = *color;
}

}  // namespace

template <PlainField T>
void Codec<T>::Read(const Value& value, T& field, const ReadContext& context) {
    ReadPlain(value, field, context);
}

template <PlainField T>
Value Codec<T>::Write(const T& field) {
    // Types that a Value can hold directly are stored as they are; the records become maps of
    // their axes. A rotation therefore comes back through its x, y, z and w, without a detour over
    // angles.
    if constexpr (std::is_constructible_v<Value, T>) {
        return field;
    } else {
        // AxesOf needs a record it may change, and the field is const.
        T copy = field;
        Value map = Value::Map();
        for (const Axis& axis : AxesOf(copy)) map.Set(axis.name, *axis.value);
        return map;
    }
}

// The bodies of Read and Write are visible only here, so a type added to PlainField needs its own
// line, or its users will not link.
template struct Codec<bool>;
template struct Codec<float>;
template struct Codec<double>;
template struct Codec<std::string>;
template struct Codec<Vec2>;
template struct Codec<Vec3>;
template struct Codec<Vec4>;
template struct Codec<Quat>;
template struct Codec<Color>;
template struct Codec<Rect>;
template struct Codec<Inset>;
template struct Codec<Value>;

std::int64_t ReadInteger(const Value& value, std::int64_t min, std::uint64_t max) {
    const std::int64_t number = value.AsInteger();
    // The limit is unsigned to make room for 64-bit unsigned fields. Negative numbers skip that
    // comparison, since -1 would turn into the largest unsigned number.
    if (number < min || (number > 0 && static_cast<std::uint64_t>(number) > max))
        value.Fail("the number is out of range");
    return number;
}

std::int64_t ReadEnum(const Value& value, const EnumInfo& info, std::int64_t min, std::uint64_t max) {
    // A number is checked against the range alone, not against the named members.
    if (value.IsNumber()) return ReadInteger(value, min, max);
    if (value.IsList()) {
        std::int64_t bits = 0;
        // Items may be names, numbers or further lists: [1, 4] gives 5, and an empty list gives 0.
        for (const Value& item : value.Items()) bits |= ReadEnum(item, info, min, max);
        return bits;
    }
    if (const auto known = info.Find(value.AsText())) return *known;
    std::string names;
    for (const auto& member : info.Members()) names += fmt::format(" {}", member.name);
    value.Fail(fmt::format("'{}' is not one of:{}", value.AsText(), names));
}

RefBase ReadRef(const Value& value, const ReadContext& context, RefResolver::Test accepts, const std::type_info& type) {
    if (value.IsNull()) return {};
    // A path needs a resolver; without one, text fails below as not being a reference.
    if (value.IsText() && context.resolver) return RefBase(&context.resolver->Resolve(value, accepts, type));
    const RefBase ref = value.AsReference();
    // An empty reference passes untested, as it has no target to look at.
    if (ref && !accepts(*ref.Target())) value.Fail("expected a reference to a " + TypeName(type));
    return ref;
}

}  // namespace Vorn
