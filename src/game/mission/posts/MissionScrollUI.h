#pragma once

#include "engine/assets/Assets.h"
#include "game/lists/GridSlot.h"

namespace Vorn {

class Image;
class Sprite;
class Text;

/// A post in the grid: its picture and its likes.
class MissionScrollUI final : public GridSlot {
public:
    static void Describe(Type<MissionScrollUI>& type);

    /// Leaves the slot as it is when there is no such post.
    void SetMissionUI(int missionIndex);

    void OnClickMissionUI();
    void OnClickLikeBtn();

private:
    Ref<Image> _thumbnailImage;
    Ref<Image> _likeImage;
    Asset<Sprite> _likeDefaultSprite;
    Asset<Sprite> _likeSelectSprite;
    Ref<Text> _likeValueText;
    float _thumbBaseSize = 410;  // The picture's side on the reference screen.

    int _currentMissionIndex = 0;
};

}  // namespace Vorn
