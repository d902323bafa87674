#include "engine/render/paint/HeldPictures.h"

#include <utility>

namespace Vorn {

const HeldPictures::Picture* HeldPictures::Find(const SceneObject& group, std::uint64_t dress, const Mat4& place,
                                                Vec2 pixelsPerUnit) const {
    const auto found = _last.find(&group);
    if (found == _last.end()) return nullptr;
    const Picture& picture = found->second;
    // Turned, scaled or mirrored, it would show the wrong way round or at the wrong size.
    const bool slid = picture.place[0] == place[0] && picture.place[1] == place[1] && picture.place[2] == place[2];
    return slid && picture.dress == dress && picture.pixelsPerUnit == pixelsPerUnit ? &picture : nullptr;
}

void HeldPictures::Hold(const SceneObject& group, Picture picture) {
    _held.insert_or_assign(&group, std::move(picture));
}

void HeldPictures::EndFrame() {
    _last = std::exchange(_held, {});
    if (!_last.empty()) _generation ^= 1;
}

}  // namespace Vorn
