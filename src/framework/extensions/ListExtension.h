#pragma once

#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace Vorn::ListExtension {

/// Exchanges two random entries as often as the list is long. Not every order is equally likely.
template <class T>
void Suffle(std::vector<T>& list) {
    for (std::size_t step = 0; step < list.size(); ++step) {
        const std::size_t first = Random::Index(list.size());
        const std::size_t second = Random::Index(list.size());
        std::swap(list[first], list[second]);
    }
}

}  // namespace Vorn::ListExtension
