/*
 * Draws one full-size post from the saved data and handles its like button. UpdateContent binds
 * the row to a mission index and fills everything in; SetLikeInfo redraws only the likes, so that
 * a press need not bind the whole row again. Nothing of the post is kept in the row but its index.
 */
#include "game/mission/posts/MissionDetailScrollItem.h"

#include "data/saves/OffLineDataManager.h"
#include "data/tables/lookups/LanguageUtility.h"
#include "data/tables/lookups/StageUtility.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/mission/posts/PostLikes.h"

namespace Vorn {

void MissionDetailScrollItem::Describe(Type<MissionDetailScrollItem>& type) {
    using Self = MissionDetailScrollItem;
    type.Field("_profileImage", &Self::_profileImage)
        .Field("_nickNameText", &Self::_nickNameText)
        .Field("_missionThumbnailImage", &Self::_missionThumbnailImage)
        .Field("_likeImage", &Self::_likeImage)
        .Field("_defaultLikeSprite", &Self::_defaultLikeSprite)
        .Field("_selectLikeSprite", &Self::_selectLikeSprite)
        .Field("_likeText", &Self::_likeText)
        .Field("_tagText", &Self::_tagText)
        .Method("OnClickLikeBtn", &Self::OnClickLikeBtn);
}

void MissionDetailScrollItem::UpdateContent(const int& missionIndex) {
    // Stored before the lookup, since RefreshContent and the like button work from this index.
    _currentMissionIndex = missionIndex;
    auto& saves = OffLineDataManager::Instance();
    const CompleteMissionInfo* post = saves.MissionInfo().GetCompleteMissionInfo(missionIndex);
    if (!post) return;

    _profileImage->SetSprite(saves.UserInfo().ProfileSprite());
    _nickNameText->SetText(saves.UserInfo().NickName());
    _missionThumbnailImage->SetSprite(post->Thumbnail.Get());
    SetLikeInfo(missionIndex);
    // The tag comes from the stage saved with the post, not from the stage being played now. A
    // stage that is not in the table gives an empty tag.
    const StageCSVData* stage = StageUtility::GetStageData(post->StageIndex);
    _tagText->SetText(stage ? stage->Tag() : "");
}

void MissionDetailScrollItem::SetLikeInfo(int missionIndex) {
    // Looked up anew, because OnClickLikeBtn calls this after the saved like may have changed.
    const CompleteMissionInfo* post = OffLineDataManager::Instance().MissionInfo().GetCompleteMissionInfo(missionIndex);
    if (!post) return;

    _likeImage->SetSprite(post->IsSelectLike ? _selectLikeSprite : _defaultLikeSprite);
    _likeText->SetText(LanguageUtility::GetDescriptionFormat(
        "MISSION_LIKE", LanguageUtility::WithThousandsSeparators(post->TotoalLikeValue())));
}

void MissionDetailScrollItem::OnClickLikeBtn() {
    PostLikes::ToggleOwn(_currentMissionIndex);
    // ToggleOwn redraws the page's grid and profile but not this row, so the row does it here. If
    // the save failed, this shows the unchanged like again.
    SetLikeInfo(_currentMissionIndex);
}

}  // namespace Vorn
