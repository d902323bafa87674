#include "bake/BakeKinds.h"

#include "bake/copy/CopyKind.h"
#include "bake/model/ModelKinds.h"
#include "bake/picture/PictureKind.h"
#include "bake/sound/SoundKind.h"
#include "bake/studio/PortraitKind.h"
#include "bake/studio/PresetKind.h"

namespace Vorn {

// Jobs start in this order, so the kinds with the longest jobs come first.
std::vector<BakeKind> BakeKinds() {
    return {
        SoundKind(), PictureKind(), ModelKind(), MotionKind(), CopyKind(), PortraitKind(), PresetKind(),
    };
}

}  // namespace Vorn
