#pragma once

#include <algorithm>
#include <limits>
#include <vector>

#include "data/GameEnums.h"
#include "engine/core/DateTime.h"

/// What the save records have in common.
namespace Vorn::RecordRules {

/// The first entry with that index, or null.
template <class List, class Member>
auto Find(List& list, Member member, int index) -> decltype(list.data()) {
    const auto found = std::ranges::find(list, index, member);
    return found == list.end() ? nullptr : &*found;
}

/// Removes the first entry with that index; false when there is none.
template <class Entry, class Member, class Index>
bool Remove(std::vector<Entry>& list, Member member, Index index) {
    const auto found = std::ranges::find(list, index, member);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

template <class Entry>
int SmallestFreeIndex(const std::vector<Entry>& list, int Entry::*member) {
    int index = 1;
    while (Find(list, member, index)) ++index;
    return index;
}

/// One past the largest index, from 0; any free one where there is no such number.
template <class Entry>
int IndexAfterLargest(const std::vector<Entry>& list, int Entry::*member) {
    int largest = -1;
    for (const Entry& entry : list) largest = std::max(largest, entry.*member);
    return largest < std::numeric_limits<int>::max() ? largest + 1 : SmallestFreeIndex(list, member);
}

/// Whether `now` is on a later calendar day. Setting the clock back never brings one.
inline bool IsLaterDay(DateTime now, DateTime last) { return now.Date() > last.Date(); }

// A file may have been edited by hand. These bring what it holds into the range that the game can work with.

/// Leaves room to count on.
inline void MendCounter(int& count) { count = std::clamp(count, 0, 1'000'000'000); }

inline void MendGender(Gender& gender) {
    if (gender != Gender::Male) gender = Gender::Female;
}

}  // namespace Vorn::RecordRules
