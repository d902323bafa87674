#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/describe/Codec.h"

namespace Vorn {

/// What can be done with a field of some type, given its address.
struct FieldKind {
    const std::type_info& type;
    const EnumInfo* names;  ///< Set for an enumeration.
    void (*read)(const Value&, void* field, const ReadContext&);
    Value (*write)(const void* field);
    void (*copy)(const void* from, void* to);
    void (*visit)(void* field, RefVisitor&);
};

struct FieldInfo {
    std::string_view name;
    unsigned flags;  ///< Their meaning belongs to whoever reads the type.
    const FieldKind* kind;
    std::function<void*(void* object)> address;

    /// The field of `object` when it is an M, else null.
    template <class M>
    M* As(void* object) const {
        return kind->type == typeid(M) ? static_cast<M*>(address(object)) : nullptr;
    }
};

struct MethodInfo {
    std::string_view name;
    std::size_t parameterCount;
    /// Parameters beyond the given arguments get their type's empty value.
    std::function<void(void* object, std::span<const Value> arguments)> call;
};

/// A type's fields and methods by name, those of its bases first. Every `object` is the address of a whole object of
/// exactly this type.
class TypeInfo {
public:
    explicit TypeInfo(const std::type_info& type);

    const std::string& Name() const { return _name; }
    /// Numbers the types from 0 as they are first described, for tables kept by type.
    std::size_t Index() const { return _index; }
    const std::vector<FieldInfo>& Fields() const { return _fields; }
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;

    /// Sets the fields that the map names and leaves the others. Throws DataError.
    void Read(const Value& map, void* object, const ReadContext& context) const;
    Value Write(const void* object) const;
    void Copy(const void* from, void* to) const;
    void Visit(void* object, RefVisitor& visitor) const;

    void Add(FieldInfo field);
    void Add(MethodInfo method);
    void Inherit(const TypeInfo& base, void* (*toBase)(void*));

private:
    std::string _name;
    std::size_t _index;
    std::vector<FieldInfo> _fields;
    std::vector<MethodInfo> _methods;
};

}  // namespace Vorn
