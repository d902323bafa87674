#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Vorn {

/// The one owner of process-wide state: at most one object of each type, found by that type. Only one Runtime lives at
/// a time, and destroying it and making another is a restart. Main thread only.
///
///     static Jukebox& Instance() { return Runtime::Get<Jukebox>(); }
///
/// At the end every object that has a `Shutdown()` gets that call while all the others still live; then they are
/// destroyed, newest first.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The T, made on first use. A T that cannot be made from nothing must have been provided, or this throws.
    template <class T>
    static T& Get() {
        if (T* found = Find<T>()) return *found;
        if constexpr (std::is_default_constructible_v<T>) {
            return Provide<T>(std::make_shared<T>());
        } else {
            ThrowMissing(typeid(T));
        }
    }

    /// The T if there is one already.
    template <class T>
    static T* Find() {
        const std::size_t slot = SlotOf<T>();
        return _current && slot < _current->_slots.size() ? static_cast<T*>(_current->_slots[slot]) : nullptr;
    }

    /// Makes `object` the T from now on. This is how an interface gets its implementation.
    template <class T>
    static T& Provide(std::type_identity_t<std::shared_ptr<T>> object) {
        T& provided = *object;
        void (*shutdown)(void*) = nullptr;
        if constexpr (requires { provided.Shutdown(); })
            shutdown = [](void* self) { static_cast<T*>(self)->Shutdown(); };
        Add({SlotOf<T>(), std::move(object), shutdown});
        return provided;
    }

private:
    struct Entry {
        std::size_t slot;
        std::shared_ptr<void> object;
        void (*shutdown)(void*);
    };

    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NewSlot();
        return slot;
    }
    static std::size_t NewSlot();
    static void Add(Entry entry);
    [[noreturn]] static void ThrowMissing(const std::type_info& type);

    static inline Runtime* _current = nullptr;
    std::vector<void*> _slots;
    std::vector<Entry> _entries;  // Oldest first.
};

}  // namespace Vorn
