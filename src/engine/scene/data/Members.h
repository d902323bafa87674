#pragma once

#include <span>
#include <string_view>

#include "engine/core/describe/TypeInfo.h"

namespace Vorn {

/// A described field of one component or object.
struct FieldOf {
    explicit operator bool() const { return info != nullptr; }
    Value Get() const { return info->kind->write(info->address(object)); }
    void Set(const Value& value, const ReadContext& context) const {
        info->kind->read(value, info->address(object), context);
    }

    const FieldInfo* info = nullptr;
    void* object = nullptr;
};

/// A described method of one component or object.
struct MethodOf {
    explicit operator bool() const { return info != nullptr; }
    void Call(std::span<const Value> arguments) const { info->call(object, arguments); }

    const MethodInfo* info = nullptr;
    void* object = nullptr;
};

/// Lookup by name on a component or a scene object.
namespace Members {

FieldOf FindField(Tracked& target, std::string_view name);
MethodOf FindMethod(Tracked& target, std::string_view name);

}  // namespace Members
}  // namespace Vorn
