/*
 * Keeps the entries of a described type and walks them to read, write, copy and visit an object
 * known only by its address. An entry turns the object's address into that of the field, and its
 * kind does the typed work. Lookups hand out pointers into the vectors, which a later Add would
 * invalidate.
 */
#include "engine/core/describe/TypeInfo.h"

#include <algorithm>
#include <atomic>

#include <fmt/core.h>

#include "engine/core/TypeName.h"

namespace Vorn {
namespace {

template <class Entry>
const Entry* FindByName(const std::vector<Entry>& entries, std::string_view name) {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? nullptr : &*found;
}

/// A type's own entry takes the place of its base's.
template <class Entry>
void AddByName(std::vector<Entry>& entries, Entry entry) {
    // The new entry goes to the end: adding a to a, b gives b, a. As the last one added wins, a
    // base has to be inherited before the type's own entries are added.
    std::erase_if(entries, [&entry](const Entry& earlier) { return earlier.name == entry.name; });
    entries.push_back(std::move(entry));
}

}  // namespace

TypeInfo::TypeInfo(const std::type_info& type) : _name(TypeName(type)) {
    static std::atomic<std::size_t> described = 0;  // Types may be first described on any thread.
    _index = described++;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const { return FindByName(_fields, name); }
const MethodInfo* TypeInfo::FindMethod(std::string_view name) const { return FindByName(_methods, name); }

void TypeInfo::Read(const Value& map, void* object, const ReadContext& context) const {
    for (const auto& [key, value] : map.Members()) {
        const FieldInfo* field = FindField(key);
        // Lenient reading passes over unknown keys and leaves a field as it is when its value is
        // null; otherwise the null goes to the field's reader.
        if (context.lenient && (!field || value.IsNull())) continue;
        // Fail has to throw, as field is null here and is used next.
        if (!field) value.Fail(fmt::format("{} has no field '{}'", _name, key));
        field->kind->read(value, field->address(object), context);
    }
}

Value TypeInfo::Write(const void* object) const {
    Value map = Value::Map();
    for (const FieldInfo& field : _fields) {
        map.Set(std::string(field.name), field.kind->write(field.address(const_cast<void*>(object))));
    }
    return map;
}

void TypeInfo::Copy(const void* from, void* to) const {
    for (const FieldInfo& field : _fields) field.kind->copy(field.address(const_cast<void*>(from)), field.address(to));
}

void TypeInfo::Visit(void* object, RefVisitor& visitor) const {
    for (const FieldInfo& field : _fields) field.kind->visit(field.address(object), visitor);
}

void TypeInfo::Add(FieldInfo field) { AddByName(_fields, std::move(field)); }
void TypeInfo::Add(MethodInfo method) { AddByName(_methods, std::move(method)); }

void TypeInfo::Inherit(const TypeInfo& base, void* (*toBase)(void*)) {
    for (const FieldInfo& field : base._fields) {
        // The lambda refers to the base's own entry, so the base must outlive this type and gain
        // no entries later. With several levels of bases, each level converts the address once
        // more.
        Add(FieldInfo{field.name, field.flags, field.kind,
                      [&field, toBase](void* object) { return field.address(toBase(object)); }});
    }
    for (const MethodInfo& method : base._methods) {
        Add(MethodInfo{method.name, method.parameterCount,
                       [&method, toBase](void* object, std::span<const Value> arguments) {
                           method.call(toBase(object), arguments);
                       }});
    }
}

}  // namespace Vorn
