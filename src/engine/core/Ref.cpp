/*
 * Hands out and takes back the slots behind every Ref. Release raises the slot's generation: a
 * reference that holds generation 1 reads as empty once the slot has 2, even after Acquire gives
 * that slot to another object.
 */
#include "engine/core/Ref.h"

#include <stdexcept>
#include <vector>

#include "engine/core/TypeName.h"

namespace Vorn {
namespace {

std::vector<std::uint32_t> freeSlots;

}  // namespace

RefBase RefBase::Acquire(Tracked* target) {
    static std::vector<Slot> slots;
    RefBase ref;
    if (freeSlots.empty()) {
        ref._slot = _slotCount++;
        slots.push_back({nullptr, 1});
        // Growing the vector may move it, so the shared pointer is set again.
        _slots = slots.data();
    } else {
        ref._slot = freeSlots.back();
        freeSlots.pop_back();
    }
    _slots[ref._slot].target = target;
    ref._generation = _slots[ref._slot].generation;
    return ref;
}

void RefBase::Release() {
    // Makes a second call harmless, as when Untrack ran before the destructor.
    if (!Target()) return;
    Slot& slot = _slots[_slot];
    slot.target = nullptr;
    // A slot that has run out of generations is retired.
    if (++slot.generation != 0) freeSlots.push_back(_slot);
}

void RefBase::ThrowEmpty(const std::type_info& type) {
    throw std::logic_error("used an empty reference to a " + TypeName(type));
}

}  // namespace Vorn
