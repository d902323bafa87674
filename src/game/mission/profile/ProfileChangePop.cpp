/*
 * Edits the player's picture, name, introduction and skin as a draft. OpenPop fills the fields
 * from the saved user, the handlers note what was touched, and only OnClickSaveBtn writes it,
 * through SaveProfile. After a save the profile is redrawn, the skin applied and the pop-up
 * closed; leaving by the exit button writes nothing.
 */
#include "game/mission/profile/ProfileChangePop.h"

#include "data/saves/OffLineDataManager.h"
#include "data/saves/pictures/PictureBackup.h"
#include "data/saves/pictures/PictureFiles.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Image.h"
#include "framework/ui/message/MessageBoxUtility.h"
#include "framework/util/CommonUtility.h"
#include "framework/util/ConstantUtility.h"
#include "game/capture/GalleryPickerUtility.h"
#include "game/mission/MissionBottomIconUI.h"
#include "game/mission/profile/ProfileUI.h"
#include "game/mission/profile/SkinConverter.h"
#include "game/mission/profile/SkinScrollController.h"
#include "services/Notice.h"
#include "services/analytics/FirebaseLogEvnet.h"

namespace Vorn {

using FirebaseLogEvnet::FirebaseEventLog;

void ProfileChangePop::Describe(Type<ProfileChangePop>& type) {
    using Self = ProfileChangePop;
    type.Base<PopUp>()
        .Field("_profileImage", &Self::_profileImage)
        .Field("_nicknameInputfield", &Self::_nicknameInputfield)
        .Field("_introduceInputfield", &Self::_introduceInputfield)
        .Field("_skinScrollController", &Self::_skinScrollController)
        .Field("_profileUI", &Self::_profileUI)
        .Field("_skinCenverter", &Self::_skinCenverter)
        .Field("_missionBottomIconUI", &Self::_missionBottomIconUI)
        .Method("EditEndNickName", &Self::EditEndNickName)
        .Method("EditEndIntroduce", &Self::EditEndIntroduce)
        .Method("OnClickChangeProfile", &Self::OnClickChangeProfile)
        .Method("OnClickSaveBtn", &Self::OnClickSaveBtn)
        .Method("OnClcickExitBtn", &Self::OnClcickExitBtn);
}

void ProfileChangePop::OpenPop() {
    if (IsOpen()) return;
    // The draft is reset on opening and not in ClosePop, because OnClickSaveBtn still reads the
    // picture and the flags after closing, to choose its events.
    _pickedPicture.reset();
    _isChangeName = _isChangeIntroduce = false;
    Open();

    const LocalUserInfoData& user = OffLineDataManager::Instance().UserInfo();
    _nicknameInputfield->SetText(user.NickName());
    _introduceInputfield->SetText(user.Introduce());
    _profileImage->SetSprite(user.ProfileSprite());
    _skinScrollController->LoadData();
    _missionBottomIconUI->SetEnbleUI(false);
}

void ProfileChangePop::ClosePop() {
    if (!IsOpen()) return;
    // Editing ends before the fields are emptied, so that the blank text is not put into a field
    // still in use.
    EndEditing();
    _nicknameInputfield->SetText("");
    _introduceInputfield->SetText("");
    Close();
    _missionBottomIconUI->SetEnbleUI(true);
}

void ProfileChangePop::EndEditing() {
    _nicknameInputfield->EndEditing();
    _introduceInputfield->EndEditing();
}

// Puts the text back with its emoji replaced. The flag means that the field was edited, not that
// the text differs: retyping the same name still counts as a change.
void ProfileChangePop::EditEndNickName(std::string text) {
    _nicknameInputfield->SetText(CommonUtility::ReplaceEmoji(text));
    _isChangeName = true;
}

void ProfileChangePop::EditEndIntroduce(std::string text) {
    _introduceInputfield->SetText(CommonUtility::ReplaceEmoji(text));
    _isChangeIntroduce = true;
}

void ProfileChangePop::OnClickChangeProfile() {
    FirebaseEventLog(FirebaseEvent::mission_predit_btn_pic);
    // Only the draft and the preview change here; the picture file is written on saving.
    const auto picked = [this](const Bitmap& picture, int /*width*/, int /*height*/) {
        _pickedPicture = picture;
        _profileImage->SetSprite(Sprite::FromBitmap(picture));
    };
    const auto failed = [](const std::string& error) { MessageBoxUtility::MessageBoxConfirm(error); };
    constexpr float Side = ConstantUtility::ProfileImageSize;
    // The picked handler uses this pop-up and is therefore tied to it by OwnedBy; the failed one
    // captures nothing and needs no owner.
    GalleryPickerUtility::OpenGallery(OwnedBy(this, picked), failed, {}, true, true, Side, Side);
}

void ProfileChangePop::OnClickSaveBtn() {
    // Finishes a field she is still typing in before the flags and texts are read.
    EndEditing();
    const int skinIndex = _skinScrollController->SelectSkinIndex();
    // Compared before SaveProfile, which stores the new skin index; afterwards the two would be
    // equal and the change would go unnoticed.
    const bool isChangeSkin = skinIndex != OffLineDataManager::Instance().UserInfo().SkinIndex;
    const bool isChanged = _pickedPicture || _isChangeName || _isChangeIntroduce || isChangeSkin;
    // With nothing changed the save is skipped and the pop-up simply closes. A failed save returns
    // here, so the pop-up stays open with the draft in it.
    if (isChanged && !SaveProfile()) return Notice::SaveFailed();

    _profileUI->RefreshAll();
    if (isChangeSkin) _skinCenverter->SetSkin(skinIndex);
    ClosePop();

    if (_pickedPicture) FirebaseEventLog(FirebaseEvent::mission_predit_btn_done_pic);
    if (_isChangeName) FirebaseEventLog(FirebaseEvent::mission_predit_btn_done_name);
    if (_isChangeIntroduce) FirebaseEventLog(FirebaseEvent::mission_predit_btn_done_intro);
    if (isChangeSkin) FirebaseEventLog(FirebaseEvent::mission_predit_btn_done_skin);
}

// Saves the picture file first and the user data second, and returns true only when both went
// through.
bool ProfileChangePop::SaveProfile() const {
    std::optional<PictureBackup> backup;
    if (_pickedPicture) {
        // Made before SaveProfileImage overwrites the file. It is committed only once the user
        // data is saved as well; on either failure it goes out of scope uncommitted.
        backup.emplace(PictureFiles::GetProfilePath());
        if (!LocalUserInfoData::SaveProfileImage(*_pickedPicture)) return false;
    }

    const bool saved = OffLineDataManager::Instance().TryChange<LocalUserInfoData>([this](LocalUserInfoData& user) {
        if (_pickedPicture) user.SetProfileSprite(_profileImage->GetSprite());
        // One edited field writes both. The untouched one holds the text OpenPop took from the
        // saved user, so it is written back.
        if (_isChangeName || _isChangeIntroduce) {
            user.SetNickName(_nicknameInputfield->GetText());
            user.SetIntroduce(_introduceInputfield->GetText());
        }
        user.SkinIndex = _skinScrollController->SelectSkinIndex();
    });
    if (saved && backup) backup->Commit();
    return saved;
}

void ProfileChangePop::OnClcickExitBtn() {
    ClosePop();
    FirebaseEventLog(FirebaseEvent::mission_predit_btn_cancel);
}

}  // namespace Vorn
