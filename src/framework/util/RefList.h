#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"

namespace Vorn {

/// An ordered list of references in which nothing stands twice, and from which the destroyed drop out.
template <class T>
class RefList {
public:
    /// Neither moves an entry that is listed already.
    void Append(T* entry) {
        if (MakeRoomFor(entry)) _entries.emplace_back(entry);
    }
    void Prepend(T* entry) {
        if (MakeRoomFor(entry)) _entries.emplace(_entries.begin(), entry);
    }

    void Remove(T* entry) { std::replace(_entries.begin(), _entries.end(), Ref<T>(entry), Ref<T>()); }
    void Clear() { std::fill(_entries.begin(), _entries.end(), nullptr); }

    /// A copy, which later changes leave alone.
    std::vector<Ref<T>> Living() const {
        std::vector<Ref<T>> living = _entries;
        std::erase(living, Ref<T>());
        return living;
    }

    /// Visits the entries that are a U, also those appended meanwhile. Removing one makes it miss no other.
    template <class U = T, class Visitor>
    void ForEach(Visitor visit) {
        const Pass pass(_passes);
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            if (U* entry = dynamic_cast<U*>(_entries[i].Get())) visit(*entry);
        }
    }

private:
    struct Pass {
        explicit Pass(int& passes) : count(++passes) {}
        ~Pass() { --count; }
        int& count;
    };

    bool MakeRoomFor(const Ref<T>& entry) {
        if (_passes == 0) std::erase(_entries, Ref<T>());
        return entry && std::find(_entries.begin(), _entries.end(), entry) == _entries.end();
    }

    std::vector<Ref<T>> _entries;  // Empty ones keep their places while a pass runs.
    int _passes = 0;
};

}  // namespace Vorn
