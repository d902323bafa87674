#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace Vorn {

class Tracked;

/// The untyped part of a Ref: a slot of the table of living things, and the generation that the slot had.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Tracked* target);

    Tracked* Target() const {
        return _slot < _slotCount && _slots[_slot].generation == _generation ? _slots[_slot].target : nullptr;
    }
    explicit operator bool() const { return Target() != nullptr; }

protected:
    [[noreturn]] static void ThrowEmpty(const std::type_info& type);

private:
    friend class Tracked;
    struct Slot {
        Tracked* target;
        std::uint32_t generation;
    };
    static RefBase Acquire(Tracked* target);
    void Release();

    // The table serves as an allocator does: it outlives every Runtime, so a reference from before a restart is empty.
    static inline Slot* _slots = nullptr;
    static inline std::uint32_t _slotCount = 0;

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;  // No slot ever has generation 0.
};

/// Base of whatever a Ref can point at, and so of whatever can own a callback, a tween or a task. Main thread only.
class Tracked {
public:
    Tracked() : _self(RefBase::Acquire(this)) {}
    virtual ~Tracked() { Untrack(); }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// False once it was destroyed; a scene object's or component's memory lasts to the end of that frame.
    bool IsAlive() const { return static_cast<bool>(_self); }

protected:
    /// Empties every reference to this.
    void Untrack() { _self.Release(); }

private:
    friend class RefBase;
    RefBase _self;
};

inline RefBase::RefBase(const Tracked* target) {
    if (target) *this = target->_self;
}

/// A reference that reads as empty from the moment its target is destroyed. Using an empty one throws std::logic_error.
/// T is a Tracked, or an interface that a Tracked implements; it may be incomplete where the Ref is only declared.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : RefBase(AsTracked(target)) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : RefBase(other) {}

    /// The target, or null.
    T* Get() const {
        static_assert(sizeof(T) > 0, "include the header of T to use a Ref<T>");
        if constexpr (std::is_base_of_v<Tracked, T>) {
            return static_cast<T*>(Target());
        } else {
            return dynamic_cast<T*>(Target());
        }
    }
    T& operator*() const {
        T* target = Get();
        if (!target) ThrowEmpty(typeid(T));
        return *target;
    }
    T* operator->() const { return &**this; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Target() == b.Target(); }

private:
    static const Tracked* AsTracked(T* target) {
        if constexpr (std::is_base_of_v<Tracked, T>) {
            return target;
        } else {
            return dynamic_cast<const Tracked*>(target);
        }
    }
};

}  // namespace Vorn
