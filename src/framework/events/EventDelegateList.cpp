/*
 * Keeps an ordered list of BoundCall entries, runs them one by one, and reads and writes them as
 * scene data. Execute shields each run, so an entry that fails with a std::exception becomes log
 * lines and the next one still gets its turn. Add looks for an equal entry through Find before it
 * appends, while DirectAdd and the Codec append without looking.
 */
#include "framework/events/EventDelegateList.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Vorn {

namespace {

// Looks one level down: an error thrown with std::throw_with_nested yields the inner message, and
// one with nothing nested yields its own.
std::string CauseOf(const std::exception& error) {
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception& inner) {
        return inner.what();
    }
    return error.what();
}

void RunGuarded(BoundCall& call) {
    try {
        call.Run();
    } catch (const std::exception& error) {
        Log::Error("{}", CauseOf(error));
        Log::Error("The callback '{}' failed: {}", call.method, error.what());
    }
}

}  // namespace

EventDelegateList& EventDelegateList::operator=(const EventDelegateList& other) {
    List copies;
    // Each entry is copied, so the two lists share none, and the copies are complete before _list
    // changes, which keeps self-assignment intact.
    for (const auto& call : other._list) copies.push_back(std::make_shared<BoundCall>(*call));
    _list = std::move(copies);
    return *this;
}

void EventDelegateList::Execute() {
    for (int i = 0; i < Count();) {
        const auto call = _list[i];
        RunGuarded(*call);
        // The entry may have changed the list. If A in [A, B, C] removes itself, B now stands at
        // index 0; i stays 0, so B runs next instead of being skipped.
        if (i >= Count() || _list[i] != call) continue;
        if (call->oneShot) {
            RemoveAt(i);
        } else {
            ++i;
        }
    }
}

void EventDelegateList::Cancel() {
    for (const auto& call : _list) call->Cancel();
}

bool EventDelegateList::IsValid() const { return std::ranges::any_of(_list, &BoundCall::IsValid); }

void EventDelegateList::RemoveAt(int idx) {
    if (idx < 0 || idx >= Count()) throw std::out_of_range(fmt::format("there is no callback {} of {}", idx, Count()));
    _list.erase(_list.begin() + idx);
}

BoundCall* EventDelegateList::DirectAdd(BoundCall call) {
    // The entry has its own place on the heap, so the returned pointer still holds when the vector
    // grows.
    return _list.emplace_back(std::make_shared<BoundCall>(std::move(call))).get();
}

BoundCall* EventDelegateList::Set(BoundCall call) {
    _list.clear();
    return DirectAdd(std::move(call));
}

BoundCall* EventDelegateList::Add(BoundCall::Plain callback, bool oneShot) {
    return Add(BoundCall(std::move(callback)), oneShot);
}

BoundCall* EventDelegateList::Add(const BoundCall& call, bool oneShot) {
    BoundCall added(call.plain);
    if (!call.plain && call.target && !call.method.empty()) {
        added = BoundCall(call.target.Target(), call.method);
        added.arguments = call.arguments;
    }
    added.oneShot = oneShot;
    const auto listed = Find(added);
    // An equal entry is returned as it stands, so the oneShot given here marks only a newly
    // appended one.
    return listed != _list.end() ? listed->get() : DirectAdd(std::move(added));
}

BoundCall* EventDelegateList::Add(EventDelegateList* list, BoundCall::Plain callback, bool oneShot) {
    if (list) return list->Add(std::move(callback), oneShot);
    Log::Warning("Attempting to add a callback to a list that's null");
    return nullptr;
}

bool EventDelegateList::Remove(const BoundCall& call) {
    const auto listed = Find(call);
    if (listed == _list.end()) return false;
    _list.erase(listed);
    return true;
}

EventDelegateList::List::iterator EventDelegateList::Find(const BoundCall& call) {
    return std::ranges::find_if(_list, [&call](const auto& listed) { return *listed == call; });
}

void Codec<EventDelegateList>::Read(const Value& value, EventDelegateList& list, const ReadContext& context) {
    list = {};
    // DirectAdd keeps duplicates, so entry i of the list matches item i of the data.
    for (const Value& item : value.Items()) list.DirectAdd(FromValue<BoundCall>(item, context));
}

Value Codec<EventDelegateList>::Write(const EventDelegateList& list) {
    Value items = Value::List();
    for (int i = 0; i < list.Count(); ++i) items.Append(ToValue(list[i]));
    return items;
}

void Codec<EventDelegateList>::Visit(EventDelegateList& list, RefVisitor& visitor) {
    for (int i = 0; i < list.Count(); ++i) VisitRefs(list[i], visitor);
}

}  // namespace Vorn
