#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Runtime.h"
#include "engine/scene/Component.h"

namespace Vorn {

/// The components that scene data may name and that can be cloned, by their class name.
class ComponentTypes {
public:
    struct Entry {
        const TypeInfo& (*info)();
        std::unique_ptr<Component> (*make)();
    };

    static ComponentTypes& Instance() { return Runtime::Get<ComponentTypes>(); }
    ComponentTypes();

    template <class... T>
    void Add() {
        (Add(typeid(T), {&TypeOf<T>, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }}), ...);
    }

    const Entry* Find(const std::string& name) const;

private:
    void Add(const std::type_info& type, Entry entry);

    std::unordered_map<std::string, Entry> _entries;
};

}  // namespace Vorn
