/*
 * Builds, once per type, the table through which fields and methods are reached by name from an
 * untyped address. TypeOf makes a TypeInfo on first use and hands a Type builder to the static
 * Describe, whose chained calls fill it. A field's entry points to the KindOf of its member type,
 * which forwards to Codec, and the Codec of a described record comes back to TypeOf, so records
 * can nest.
 */
#pragma once

#include <utility>

#include "engine/core/describe/TypeInfo.h"

namespace Vorn {

template <class T>
const TypeInfo& TypeOf();

template <class M>
const FieldKind& KindOf() {
    // Shared by the fields of this type and static, so the pointer that a FieldInfo keeps stays
    // valid. The lambdas capture nothing and thus convert to plain function pointers.
    static const FieldKind kind{
        typeid(M),
        []() -> const EnumInfo* {
            if constexpr (NamedEnum<M>) return &DescribeEnum(M{});
            return nullptr;
        }(),
        [](const Value& value, void* field, const ReadContext& context) {
            Codec<M>::Read(value, *static_cast<M*>(field), context);
        },
        [](const void* field) { return Codec<M>::Write(*static_cast<const M*>(field)); },
        [](const void* from, void* to) { *static_cast<M*>(to) = *static_cast<const M*>(from); },
        [](void* field, RefVisitor& visitor) { VisitRefs(*static_cast<M*>(field), visitor); },
    };
    return kind;
}

/// What a type lists its fields and methods with, once, for scene data, cloning, records and callbacks bound by name:
///
///     void Hint::Describe(Type<Hint>& type) {
///         type.Base<Widget>().Field("_label", &Hint::_label).Method("Show", &Hint::Show);
///     }
///
/// A type with no Describe of its own has its base's. Names are string literals.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : _info(info) {}

    template <class B>
    Type& Base() {
        // The two casts shift the address when B does not lie at the start of T, so object must
        // really point to a T.
        _info.Inherit(TypeOf<B>(), [](void* object) -> void* { return static_cast<B*>(static_cast<T*>(object)); });
        return *this;
    }

    template <class M, class C>
    Type& Field(std::string_view name, M C::*member, unsigned flags = 0) {
        _info.Add(FieldInfo{name, flags, &KindOf<M>(),
                            [member](void* object) -> void* { return &(static_cast<T*>(object)->*member); }});
        return *this;
    }

    template <class R, class C, class... Args>
    Type& Method(std::string_view name, R (C::*method)(Args...)) {
        return AddMethod<std::decay_t<Args>...>(name, method, std::index_sequence_for<Args...>{});
    }

    template <class R, class C, class... Args>
    Type& Method(std::string_view name, R (C::*method)(Args...) const) {
        return AddMethod<std::decay_t<Args>...>(name, method, std::index_sequence_for<Args...>{});
    }

private:
    template <class... Args, class Pointer, std::size_t... I>
    Type& AddMethod(std::string_view name, Pointer method, std::index_sequence<I...>) {
        const auto call = [method](void* object, [[maybe_unused]] std::span<const Value> arguments) {
            (static_cast<T*>(object)->*method)((I < arguments.size() ? FromValue<Args>(arguments[I]) : Args{})...);
        };
        _info.Add(MethodInfo{name, sizeof...(Args), call});
        return *this;
    }

    TypeInfo& _info;
};

template <class T>
concept Described = requires {
    &T::Describe;
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = []<class Describer>(void (*describe)(Type<Describer>&)) {
        TypeInfo described(typeid(T));
        Type<T> type(described);
        // For a type that merely inherits Describe, &T::Describe has the base's signature, so
        // Describer is that base and T takes over its entries.
        if constexpr (std::same_as<Describer, T>) {
            describe(type);
        } else {
            type.template Base<Describer>();
        }
        return described;
    }(&T::Describe);
    return info;
}

/// A described record is a map of its fields.
template <Described T>
struct Codec<T> {
    static void Read(const Value& value, T& field, const ReadContext& context) {
        TypeOf<T>().Read(value, &field, context);
    }
    static Value Write(const T& field) { return TypeOf<T>().Write(&field); }
    static void Visit(T& field, RefVisitor& visitor) { TypeOf<T>().Visit(&field, visitor); }
};

}  // namespace Vorn
