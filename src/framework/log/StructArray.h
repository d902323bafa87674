#pragma once

#include <array>
#include <stdexcept>
#include <string>

namespace Vorn {

/// Up to ten values, held in place.
template <class T>
struct StructArray {
    static constexpr int Slots = 10;

    /// Throws std::out_of_range for an index that is not below Length.
    const T& operator[](int index) const { return items[Checked(index, Length < Slots ? Length : Slots)]; }
    /// Reaches every slot, whatever Length is.
    void Set(int index, T value) { items[Checked(index, Slots)] = std::move(value); }

    int Length = 0;
    std::array<T, Slots> items{};

private:
    int Checked(int index, int end) const {
        if (index < 0 || index >= end) throw std::out_of_range(std::to_string(index) + " > " + std::to_string(Length));
        return index;
    }
};

}  // namespace Vorn
