#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace Vorn {

/// The components of one kind that are active and enabled, in the order they became so. They add and remove themselves.
template <class T>
class EnabledList {
public:
    static EnabledList& Instance() { return Runtime::Get<EnabledList>(); }

    void Add(T& component) {
        _members.emplace_back(&component);
        ++_version;
    }
    void Remove(T& component) {
        std::erase_if(_members, [&component](const Ref<T>& member) { return !member || member.Get() == &component; });
        ++_version;
    }
    /// Changes with every Add and Remove.
    std::uint64_t Version() const { return _version; }

    std::vector<T*> Members() const {
        std::vector<T*> living;
        living.reserve(_members.size());
        for (const Ref<T>& member : _members) {
            if (T* component = member.Get()) living.push_back(component);
        }
        return living;
    }

private:
    std::vector<Ref<T>> _members;
    std::uint64_t _version = 0;
};

}  // namespace Vorn
