#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"

namespace Vorn {

/// Notes how long the main thread spends on the kinds of work that can make a frame slow (decoding a picture, loading
/// a model, laying out text, drawing), so that a slow frame can be explained rather than guessed at. It keeps nothing
/// unless it has been provided to the Runtime; until then a note costs one lookup. Main thread only.
class FrameJournal {
public:
    struct Entry {
        std::string what;
        int count = 0;
        double milliseconds = 0;
    };

    /// Times a stretch of work. Stretches may nest, and each counts in full under its own name.
    class Note {
    public:
        /// `what` is a literal, or outlives the note.
        explicit Note(std::string_view what);
        ~Note();
        Note(const Note&) = delete;
        Note& operator=(const Note&) = delete;

    private:
        FrameJournal* _journal;
        std::string_view _what;
        std::chrono::steady_clock::time_point _start;
    };

    /// What was noted since the last call, most time first.
    std::vector<Entry> Take();

private:
    void Add(std::string_view what, double milliseconds);

    std::vector<Entry> _entries;
};

}  // namespace Vorn
