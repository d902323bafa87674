/*
 * Draws one post in the grid and passes its presses on. The slot keeps only the mission index and
 * reads the post from the saved data at each binding; a press on the picture opens the full-size
 * list at that index, and one on the heart changes the saved like.
 */
#include "game/mission/posts/MissionScrollUI.h"

#include "data/saves/OffLineDataManager.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/mission/posts/MissionDetailUI.h"
#include "game/mission/posts/PostLikes.h"
#include "services/analytics/FirebaseLogEvnet.h"

namespace Vorn {

void MissionScrollUI::Describe(Type<MissionScrollUI>& type) {
    using Self = MissionScrollUI;
    type.Base<GridSlot>()
        .Field("_thumbnailImage", &Self::_thumbnailImage)
        .Field("_likeImage", &Self::_likeImage)
        .Field("_likeDefaultSprite", &Self::_likeDefaultSprite)
        .Field("_likeSelectSprite", &Self::_likeSelectSprite)
        .Field("_likeValueText", &Self::_likeValueText)
        .Field("_thumbBaseSize", &Self::_thumbBaseSize)
        .Method("OnClickMissionUI", &Self::OnClickMissionUI)
        .Method("OnClickLikeBtn", &Self::OnClickLikeBtn);
}

void MissionScrollUI::SetMissionUI(int missionIndex) {
    _currentMissionIndex = missionIndex;
    const CompleteMissionInfo* post = OffLineDataManager::Instance().MissionInfo().GetCompleteMissionInfo(missionIndex);
    if (!post) return;

    _thumbnailImage->SetSprite(post->Thumbnail.Get());
    // The side is given for the reference screen, and SquareSize turns it into the size used here.
    _thumbnailImage->Rectangle().SetSizeDelta(SquareSize(_thumbBaseSize));
    _likeImage->SetSprite(post->IsSelectLike ? _likeSelectSprite : _likeDefaultSprite);
    // The grid shows the count through ConvertFollowerFollowingValue, while the full-size post
    // writes it out with separators.
    _likeValueText->SetText(LocalMissionData::ConvertFollowerFollowingValue(post->TotoalLikeValue()));
}

void MissionScrollUI::OnClickMissionUI() {
    MissionDetailUI::Instance()->OpenPop(_currentMissionIndex);
    FirebaseLogEvnet::FirebaseEventLog(FirebaseEvent::mission_pop_detail);
}

// No redraw is needed here: after a successful save ToggleOwn refreshes the open page, and this
// slot with it.
void MissionScrollUI::OnClickLikeBtn() { PostLikes::ToggleOwn(_currentMissionIndex); }

}  // namespace Vorn
