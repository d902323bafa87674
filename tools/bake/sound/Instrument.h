#pragma once

#include <vector>

#include "engine/core/Value.h"

namespace Vorn {

/// A timbre: partials that each die away at their own pace. Times are seconds.
class Instrument {
public:
    /// Throws DataError.
    explicit Instrument(const Value& recipe);

    /// The samples of one note held for `seconds`, with its release. They rise from silence and return to it.
    /// `seed` decides the noise, so that no two strokes need be the same.
    std::vector<float> Play(double hertz, double seconds, unsigned seed) const;

private:
    struct Partial {
        double ratio;  ///< To the note's frequency.
        double level;
        double decay;  ///< Until about a third is left.
    };

    static std::vector<Partial> ReadPartials(const Value* list);
    void AddTone(std::vector<float>& samples, const Partial& partial, double hertz) const;
    static void AddNoise(std::vector<float>& samples, const Partial& band, double hertz, unsigned seed);
    double BendAt(double seconds) const;

    std::vector<Partial> _tones;
    std::vector<Partial> _noise;
    double _attack;
    double _release;
    double _scoop;    ///< Semitones below its pitch at which a note starts.
    double _vibrato;  ///< Semitones either way.
};

}  // namespace Vorn
