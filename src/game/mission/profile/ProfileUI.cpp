/*
 * Copies the saved user and mission data into the page's texts and images. Nothing is cached: each
 * refresh asks OffLineDataManager again, so a caller that changes a save has to run the matching
 * refresh before the page shows it. The picture, the texts and the mission counts refresh
 * separately, and RefreshAll runs the three in turn. Editing is left to the popup that the change
 * button opens.
 */
#include "game/mission/profile/ProfileUI.h"

#include "data/saves/OffLineDataManager.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/mission/profile/ProfileChangePop.h"
#include "services/analytics/FirebaseLogEvnet.h"

namespace Vorn {

void ProfileUI::Describe(Type<ProfileUI>& type) {
    using Self = ProfileUI;
    type.Field("_profileChangePop", &Self::_profileChangePop)
        .Field("_profileImage", &Self::_profileImage)
        .Field("_nameText", &Self::_nameText)
        .Field("_introductionText", &Self::_introductionText)
        .Field("_celebrityImage", &Self::_celebrityImage)
        .Field("_postCountText", &Self::_postCountText)
        .Field("_followerText", &Self::_followerText)
        .Field("_followingText", &Self::_followingText)
        .Method("OnClickProfileChangeBtn", &Self::OnClickProfileChangeBtn);
}

void ProfileUI::RefreshAll() {
    RefreshProfileImage();
    RefreshNameAndIntroduction();
    RefreshMissionInfo();
}

void ProfileUI::RefreshProfileImage() {
    _profileImage->SetSprite(OffLineDataManager::Instance().UserInfo().ProfileSprite());
}

void ProfileUI::RefreshNameAndIntroduction() {
    const LocalUserInfoData& user = OffLineDataManager::Instance().UserInfo();
    _nameText->SetText(user.NickName());
    _introductionText->SetText(user.Introduce());
}

void ProfileUI::RefreshMissionInfo() {
    const LocalMissionData& missions = OffLineDataManager::Instance().MissionInfo();
    _postCountText->SetText(missions.TotalPostCount());
    _followerText->SetText(missions.TotalFollowerCount());
    _followingText->SetText(missions.TotalFollowing());
    // Two conditions must hold for the badge: a celebrity whose alarm flag is still false sees no
    // badge yet.
    _celebrityImage->SetActive(missions.IScelebrity() && missions.IScelebrityAlarm);
}

void ProfileUI::OnClickProfileChangeBtn() {
    _profileChangePop->OpenPop();
    FirebaseLogEvnet::FirebaseEventLog(FirebaseEvent::mission_predit_btn);
}

}  // namespace Vorn
