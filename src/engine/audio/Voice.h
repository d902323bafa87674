#pragma once

#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

namespace Vorn {

/// One playing of a clip. Its time follows the frame clock, so it behaves alike whether or not anything is heard.
struct Voice {
    bool HasEnded() const { return stopped || (!loop && time >= clip->Length()); }

    Asset<AudioClip> clip;
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    std::optional<Vec3> position;  ///< None for a sound that is heard alike everywhere.

    double delay = 0;  ///< Real seconds until it starts.
    double time = 0;   ///< Seconds into the clip.
    bool stopped = false;
};

}  // namespace Vorn
