#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

namespace Vorn {

/// A number for a run of values that changes whenever one of them does, for telling whether a frame would look like the
/// last one. It is quick rather than proof against somebody who means to collide it.
class Fingerprint {
public:
    void Add(std::span<const std::byte> bytes);

    /// Only for types without padding, whose bytes are all their value.
    template <class T>
    requires std::is_trivially_destructible_v<T>
    void Add(const T& value) { Add(std::as_bytes(std::span(&value, 1))); }
    template <class T>
    void AddAll(std::span<const T> values) {
        Add(values.size());
        Add(std::as_bytes(values));
    }

    std::uint64_t Value() const { return _value; }

private:
    void Mix(std::uint64_t word);

    std::uint64_t _value = 0x9E37'79B9'7F4A'7C15;
};

}  // namespace Vorn
