/*
 * Keeps the provided objects in two forms: _entries owns them in order of arrival, and _slots
 * finds the current one by its type's number. Providing a type again redirects its slot, while the
 * older object lives on until the end.
 */
#include "engine/core/Runtime.h"

#include <stdexcept>

#include "engine/core/TypeName.h"

namespace Vorn {

Runtime::Runtime() {
    if (_current) throw std::logic_error("there is a Runtime already");
    _current = this;
}

Runtime::~Runtime() {
    // By index and by the back, since ending one object may still call another into being.
    for (std::size_t i = _entries.size(); i-- > 0;) {
        if (_entries[i].shutdown) _entries[i].shutdown(_entries[i].object.get());
    }
    while (!_entries.empty()) {
        // The entry leaves the list before its object dies, so a destructor may still add another,
        // which this loop then ends too.
        Entry entry = std::move(_entries.back());
        _entries.pop_back();
        entry.object.reset();
        _slots[entry.slot] = nullptr;
    }
    _current = nullptr;
}

std::size_t Runtime::NewSlot() {
    // Numbers last for the whole process, so a type keeps its slot across restarts.
    static std::size_t count = 0;
    return count++;
}

void Runtime::Add(Entry entry) {
    if (!_current) throw std::logic_error("there is no Runtime");
    auto& slots = _current->_slots;
    if (slots.size() <= entry.slot) slots.resize(entry.slot + 1);
    slots[entry.slot] = entry.object.get();
    _current->_entries.push_back(std::move(entry));
}

void Runtime::ThrowMissing(const std::type_info& type) {
    throw std::logic_error("no " + TypeName(type) + " was provided");
}

}  // namespace Vorn
