#pragma once

#include <string>
#include <vector>

#include "bake/sound/Instrument.h"
#include "engine/core/Value.h"

namespace Vorn {

/// A tune or an effect with every repeat and chord spelt out as notes. docs/content.md describes the written form.
struct Score {
    struct Note {
        double start;   ///< Seconds.
        double length;  ///< Seconds.
        double hertz;
        double strength;  ///< 1 on a bar's first beat, less elsewhere.
    };

    struct Voice {
        std::string name;
        Instrument instrument;
        double level;
        double pan;  ///< From -1, left, to 1, right.
        std::vector<Note> notes;
    };

    /// `instruments` maps names to recipes. Throws DataError, also for a score with no note.
    static Score Read(const Value& written, const Value& instruments);

    std::vector<Voice> voices;
    double room;      ///< How much echo is added, from 0 to 1.
    double loudness;  ///< The mean level to aim for, in decibels of full scale.
};

}  // namespace Vorn
