#pragma once

#include <memory>
#include <vector>

#include "engine/scene/BoundCall.h"

namespace Vorn {

/// Callbacks that scene data binds, run in order. In data it is a plain list of calls. A pointer to an entry lasts
/// until the entry is removed.
class EventDelegateList {
public:
    EventDelegateList() = default;
    EventDelegateList(const EventDelegateList& other) { *this = other; }
    EventDelegateList& operator=(const EventDelegateList& other);

    /// An entry that throws is logged and the rest still run. Entries may change the list meanwhile.
    void Execute();
    /// Stops the delayed runs that are waiting.
    void Cancel();
    /// At least one entry could run.
    bool IsValid() const;

    int Count() const { return static_cast<int>(_list.size()); }
    /// These throw std::out_of_range.
    BoundCall& operator[](int idx) { return *_list.at(idx); }
    const BoundCall& operator[](int idx) const { return *_list.at(idx); }
    void RemoveAt(int idx);

    /// Appends even a duplicate.
    BoundCall* DirectAdd(BoundCall call);
    /// Makes this the only entry.
    BoundCall* Set(BoundCall::Plain callback) { return Set(BoundCall(std::move(callback))); }
    BoundCall* Set(BoundCall call);

    /// Appends unless there is an equal entry, and returns the one or the other. A call's delay is not taken over.
    BoundCall* Add(BoundCall::Plain callback, bool oneShot = false);
    BoundCall* Add(const BoundCall& call) { return Add(call, call.oneShot); }
    BoundCall* Add(const BoundCall& call, bool oneShot);
    /// For a list that may be missing, which is a warning and gives null.
    static BoundCall* Add(EventDelegateList* list, BoundCall::Plain callback, bool oneShot = false);

    /// Removes the first equal entry; false when there is none.
    bool Remove(BoundCall::Plain callback) { return Remove(BoundCall(std::move(callback))); }
    bool Remove(const BoundCall& call);

    EventDelegateList& operator+=(const auto& callback) {
        Add(callback);
        return *this;
    }
    EventDelegateList& operator-=(const auto& callback) {
        Remove(callback);
        return *this;
    }

private:
    using List = std::vector<std::shared_ptr<BoundCall>>;  // Shared, so that a running entry outlasts its removal.

    List::iterator Find(const BoundCall& call);

    List _list;
};

template <>
struct Codec<EventDelegateList> {
    static void Read(const Value& value, EventDelegateList& list, const ReadContext& context);
    static Value Write(const EventDelegateList& list);
    static void Visit(EventDelegateList& list, RefVisitor& visitor);
};

}  // namespace Vorn
