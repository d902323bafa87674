#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/model/Model.h"

namespace Vorn {

/// Takes pictures of models with the game's own shading, in a headless context of its own. It needs no Runtime, and any
/// thread may use it; threads that share one take turns.
class ModelStudio {
public:
    struct Shot {
        Asset<Model> skeleton;            ///< Its meshes are drawn too, so a pet needs nothing else. May be null.
        std::vector<Asset<Model>> parts;  ///< Their bones follow the skeleton's of the same names.
        Asset<AnimationClip> clip;        ///< Null for the rest pose.
        float time = 0;                   ///< Seconds into the clip.
        float turn = 0;                   ///< Degrees about y; a positive turn makes it look to the picture's left.
        float tilt = 0;                   ///< Degrees from which it is seen from above.
        Int2 size{256, 256};

        /// What must be in view, in metres after turning, the feet being at (0, 0). Without it the picture is framed
        /// on `subjects`, or on everything when there are none.
        std::optional<Rect> frame;
        std::vector<Asset<Model>> subjects;  ///< Some of the models above.
        float margin = 0.06F;                ///< Around the subjects, as a fraction of their size.
    };

    ModelStudio();
    ~ModelStudio();

    /// Supersampled, on a transparent ground. Throws GpuError.
    Bitmap Render(const Shot& shot);

private:
    struct Equipment;
    std::unique_ptr<Equipment> _equipment;
};

}  // namespace Vorn
