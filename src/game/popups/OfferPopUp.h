#pragma once

#include <vector>

#include "engine/render/sprite/Sprite.h"
#include "game/popups/RewardPopUp.h"

namespace Vorn {

/// Base of the popups that offer a set of items: a tray of their pictures, which lights up once they are hers.
class OfferPopUp : public RewardPopUp {
public:
    struct ThumbnailInfo {
        static void Describe(Type<ThumbnailInfo>& type);

        Ref<SceneObject> ThumbnailGroup;
        Ref<Image> ThumbnailImage;
    };

    static void Describe(Type<OfferPopUp>& type);

protected:
    OfferPopUp() : RewardPopUp(0.2F) {}

    /// Pictures beyond the tray's slots are not shown.
    void ShowOffer(const std::vector<Asset<Sprite>>& thumbnails);
    void ShowGranted();

private:
    Ref<Image> _thumbnailBG;
    Asset<Sprite> _thumbnailBGDefaultSprite;
    Asset<Sprite> _thumbnailBGRewardSprite;
    std::vector<ThumbnailInfo> _thumbnailInfo;
    Ref<Image> _rewardBackImage;
    float _minScale = 0;
    float _maxScale = 1;
    float _scaleAniTime = 0.2F;
};

}  // namespace Vorn
