/*
 * Switches the shared tray between two looks, the offer and the granted set. A derived popup calls
 * ShowOffer before it opens and ShowGranted after a successful save. ShowGranted starts the ray,
 * and the derived popup has to stop it with StopRay as it closes.
 */
#include "game/popups/OfferPopUp.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Image.h"

namespace Vorn {

void OfferPopUp::ThumbnailInfo::Describe(Type<ThumbnailInfo>& type) {
    type.Field("ThumbnailGroup", &ThumbnailInfo::ThumbnailGroup)
        .Field("ThumbnailImage", &ThumbnailInfo::ThumbnailImage);
}

void OfferPopUp::Describe(Type<OfferPopUp>& type) {
    type.Base<RewardPopUp>()
        .Field("_thumbnailBG", &OfferPopUp::_thumbnailBG)
        .Field("_thumbnailBGDefaultSprite", &OfferPopUp::_thumbnailBGDefaultSprite)
        .Field("_thumbnailBGRewardSprite", &OfferPopUp::_thumbnailBGRewardSprite)
        .Field("_thumbnailInfo", &OfferPopUp::_thumbnailInfo)
        .Field("_rewardBackImage", &OfferPopUp::_rewardBackImage)
        .Field("_minScale", &OfferPopUp::_minScale)
        .Field("_maxScale", &OfferPopUp::_maxScale)
        .Field("_scaleAniTime", &OfferPopUp::_scaleAniTime);
}

void OfferPopUp::ShowOffer(const std::vector<Asset<Sprite>>& thumbnails) {
    _thumbnailBG->SetSprite(_thumbnailBGDefaultSprite);
    _rewardBackImage->Object().SetActive(false);
    for (std::size_t i = 0; i < _thumbnailInfo.size(); ++i) {
        // Also hides slots left over from a longer offer: with 4 slots and 2 thumbnails, slots 0
        // and 1 are shown and 2 and 3 are switched off.
        _thumbnailInfo[i].ThumbnailGroup->SetActive(i < thumbnails.size());
        if (i < thumbnails.size()) _thumbnailInfo[i].ThumbnailImage->SetSprite(thumbnails[i]);
    }
}

void OfferPopUp::ShowGranted() {
    _thumbnailBG->SetSprite(_thumbnailBGRewardSprite);
    SceneObject& ray = _rewardBackImage->Object();
    ray.SetActive(true);
    // Reset first, or a second grant would begin at the size where the last tween ended.
    ray.SetLocalScale(Vec3(_minScale));
    Tweens::Scale(ray, Vec3(_maxScale), _scaleAniTime);
    StartRay(ray);
}

}  // namespace Vorn
