/*
 * Adds up time by name: a Note looks up the journal once, when it begins, and its destructor hands
 * the elapsed time to Add. Take sorts the totals and leaves the journal empty, so a Note still
 * running then counts towards the next Take.
 */
#include "engine/core/FrameJournal.h"

#include <algorithm>
#include <utility>

namespace Vorn {

FrameJournal::Note::Note(std::string_view what) : _journal(Runtime::Find<FrameJournal>()), _what(what) {
    if (_journal) _start = std::chrono::steady_clock::now();
}

FrameJournal::Note::~Note() {
    if (!_journal) return;
    _journal->Add(_what, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count());
}

std::vector<FrameJournal::Entry> FrameJournal::Take() {
    std::ranges::sort(_entries, std::ranges::greater(), &Entry::milliseconds);
    return std::exchange(_entries, {});
}

void FrameJournal::Add(std::string_view what, double milliseconds) {
    // One entry per name: notes of 3 ms and 4 ms under the same name give count 2 and 7 ms.
    auto entry = std::ranges::find(_entries, what, &Entry::what);
    if (entry == _entries.end()) entry = _entries.insert(entry, {std::string(what)});
    ++entry->count;
    entry->milliseconds += milliseconds;
}

}  // namespace Vorn
