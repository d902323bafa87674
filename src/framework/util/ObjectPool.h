#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace Vorn {

template <class T>
class ObjectPool;

class ObjectPoolException : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A pooled value on its way between its pool, which owns this, and its user.
template <class T>
class ObjectPoolWrapper final : public Tracked {
public:
    explicit ObjectPoolWrapper(ObjectPool<T>& parent, T value = {}) : _parent(parent), _value(std::move(value)) {}

    const T& Value() const { return _value; }
    void SetValue(T value) { _value = std::move(value); }
    void Release() { _parent.Release(this); }

private:
    friend class ObjectPool<T>;

    ObjectPool<T>& _parent;
    T _value;
    bool _isOut = false;
};

/// Keeps values that are costly to make, and hands out the one that came back last. Set the counts and the callbacks
/// first and the factory last, because that makes the first batch.
template <class T>
class ObjectPool {
public:
    /// Reads as empty once the pool is gone or has discarded the value.
    using Handle = Ref<ObjectPoolWrapper<T>>;
    using CreateFunc = std::function<T()>;
    using ActionFunc = std::function<void(const T&)>;
    using ActionFuncWrapper = std::function<void(Handle)>;

    ObjectPool() = default;
    explicit ObjectPool(CreateFunc onCreate, int initializeCreateCount = 10)
        : InitializeCreateCount(initializeCreateCount) {
        SetOnCreate(std::move(onCreate));
    }
    /// A pool of just these values, until it is given a factory.
    explicit ObjectPool(const std::vector<T>& values)
        : InitializeCreateCount(static_cast<int>(values.size())), _isInitialized(true) {
        for (const T& value : values) Push(value);
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    void SetOnCreate(CreateFunc onCreate) {
        _onCreate = std::move(onCreate);
        if (!std::exchange(_isInitialized, true)) CreateObjects(InitializeCreateCount);
    }

    /// Makes a further batch when none is free. Throws ObjectPoolException when that needs a factory it does not have.
    Handle Take() {
        if (!_isInitialized) throw ObjectPoolException("Not Initialize Pool. Please assign OnCreate Function");
        if (_objects.empty()) CreateObjects(std::max(ExpandCreateCount, 1));
        const Handle handle = Pop();
        handle->_isOut = true;
        if (OnTake) OnTake(handle->Value());
        if (OnTakeWrapper) OnTakeWrapper(handle);
        return handle;
    }

    /// A handle that is not out is ignored, so no value ever has two users.
    void Release(Handle handle) {
        if (!handle || !std::exchange(handle->_isOut, false)) return;
        if (OnRelease) OnRelease(handle->Value());
        _objects.push_back(handle);
    }

    /// Discards free values until there is one fewer than are out, or than the first batch had if that is more.
    void Reset() {
        const int free = static_cast<int>(_objects.size());
        for (int i = std::max(_createCount - free, InitializeCreateCount); i <= free && !_objects.empty(); ++i) {
            const Handle handle = Pop();
            if (OnObjectDestroy) OnObjectDestroy(handle->Value());
            std::erase_if(_wrappers, [&](const auto& wrapper) { return wrapper.get() == handle.Get(); });
        }
    }

    /// The owner's last call: OnObjectDestroy for each free value, from the top down, and then OnPoolDestroy.
    void Dispose() {
        for (std::size_t i = _objects.size(); OnObjectDestroy && i-- > 0;) OnObjectDestroy(_objects.at(i)->Value());
        if (OnPoolDestroy) OnPoolDestroy();
    }

    /// How many the factory has made, the discarded ones included.
    int TotalCreated() const { return _createCount; }
    /// The free handles; the last is taken next.
    const std::vector<Handle>& Objects() const { return _objects; }

    ActionFunc OnTake;
    ActionFuncWrapper OnTakeWrapper;
    ActionFunc OnRelease;
    ActionFunc OnObjectDestroy;
    std::function<void()> OnPoolDestroy;
    int InitializeCreateCount = 10;
    int ExpandCreateCount = 10;

private:
    void CreateObjects(int count) {
        if (!_onCreate) throw ObjectPoolException("Not Support Create More Objects");
        for (int i = 0; i < count; ++i) {
            Push(_onCreate());
            ++_createCount;
        }
    }

    void Push(T value) {
        _wrappers.push_back(std::make_unique<ObjectPoolWrapper<T>>(*this, std::move(value)));
        _objects.emplace_back(_wrappers.back().get());
    }

    Handle Pop() {
        const Handle top = _objects.back();
        _objects.pop_back();
        return top;
    }

    CreateFunc _onCreate;
    std::vector<std::unique_ptr<ObjectPoolWrapper<T>>> _wrappers;  // Free or out.
    std::vector<Handle> _objects;
    int _createCount = 0;
    bool _isInitialized = false;
};

}  // namespace Vorn
