/*
 * Shows the sound, notification and language settings and writes changes straight to
 * OptionDataManager. OnCreate builds one entry for each configured language, and OpenePop later
 * brings the switches, the language picture and the marks into line with the stored options. The
 * sound and notification setters store a value and update its pictures together, so opening goes
 * through them as well. A language change is different: it waits for a confirmation and then loads
 * the current scene again.
 */
#include "game/popups/OptionPop.h"

#include <algorithm>

#include "data/OptionDataManager.h"
#include "data/tables/lookups/LanguageUtility.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/root/GameManager.h"
#include "framework/scenes/FadeInOut.h"
#include "framework/scenes/SceneControllManager.h"
#include "framework/scenes/SceneLoader.h"
#include "framework/ui/message/MessageBoxUtility.h"
#include "framework/ui/widgets/FontUtility.h"
#include "game/popups/OptionPopLanguageUI.h"
#include "platform/Device.h"
#include "services/LocalNotificationUtility.h"
#include "services/Notice.h"
#include "services/analytics/FirebaseLogEvnet.h"

namespace Vorn {
namespace {

// Exactly one of the two pictures is active after each call.
void ShowSwitch(const Image& onImage, const Image& offImage, bool on) {
    onImage.Object().SetActive(on);
    offImage.Object().SetActive(!on);
}

}  // namespace

void LanguageInfo::Describe(Type<LanguageInfo>& type) {
    type.Field("LanguageType", &LanguageInfo::LanguageType)
        .Field("LanguageSprite", &LanguageInfo::LanguageSprite)
        .Field("LanguageCode", &LanguageInfo::LanguageCode);
}

// _laanguageUIList is not described here, because OnCreate fills it with the clones.
void OptionPop::Describe(Type<OptionPop>& type) {
    type.Base<PopUp>()
        .Field("_bgSoundOnImage", &OptionPop::_bgSoundOnImage)
        .Field("_bgSoundOffImage", &OptionPop::_bgSoundOffImage)
        .Field("_fxSoundOnImage", &OptionPop::_fxSoundOnImage)
        .Field("_fxSoundOffImage", &OptionPop::_fxSoundOffImage)
        .Field("_localPushOnImage", &OptionPop::_localPushOnImage)
        .Field("_localPushOffImage", &OptionPop::_localPushOffImage)
        .Field("_languagePop", &OptionPop::_languagePop)
        .Field("_languageSelectImage", &OptionPop::_languageSelectImage)
        .Field("_languageUI", &OptionPop::_languageUI)
        .Field("_languageUIParent", &OptionPop::_languageUIParent)
        .Field("_languageInfoList", &OptionPop::_languageInfoList)
        .Field("_versionText", &OptionPop::_versionText)
        .Method("OnClickBGSoundOn", &OptionPop::OnClickBGSoundOn)
        .Method("OnClickBGSoundOff", &OptionPop::OnClickBGSoundOff)
        .Method("OnClickFXSoundOn", &OptionPop::OnClickFXSoundOn)
        .Method("OnClickFXSoundOff", &OptionPop::OnClickFXSoundOff)
        .Method("OnClickLocalPushOn", &OptionPop::OnClickLocalPushOn)
        .Method("OnClickLocalPushOff", &OptionPop::OnClickLocalPushOff)
        .Method("OnClickLanguagePop", &OptionPop::OnClickLanguagePop)
        .Method("OnClickSelectLanguage", &OptionPop::OnClickSelectLanguage)
        .Method("OnClickLogout", &OptionPop::OnClickLogout)
        .Method("OnClickClose", &OptionPop::OnClickClose);
}

void OptionPop::OnCreate() {
    for (const LanguageInfo& language : _languageInfoList) {
        auto& entry = _languageUI->Object().Clone(&*_languageUIParent).RequireComponent<OptionPopLanguageUI>();
        entry.SetLanguageUI(language.LanguageType, OptionDataManager::Instance().LanguageType(),
                            language.LanguageSprite);
        _laanguageUIList.emplace_back(&entry);
    }
    // The template is no entry itself, so it is hidden once the copies are made.
    _languageUI->Object().SetActive(false);
    _versionText->SetText(
        LanguageUtility::GetDescriptionFormat("APPLICATION_VERSION", Device::Instance().AppVersion()));
}

void OptionPop::OpenePop() {
    const OptionDataManager& options = OptionDataManager::Instance();
    // Opening writes the volume back as well: a stored 0.4 counts as on and becomes 1, and 0 stays
    // 0.
    SetBGSound(options.BGMVolume() > 0);
    SetFXSound(options.SFXVolume() > 0);
    SetLocalPush(options.IsLocalPushState());
    SetLanguageSprite(options.LanguageType());
    ShowLanguages(false);
    Open();
}

void OptionPop::SetBGSound(bool on) {
    OptionDataManager::Instance().SetBGMVolume(on ? 1 : 0);
    ShowSwitch(*_bgSoundOnImage, *_bgSoundOffImage, on);
}

void OptionPop::SetFXSound(bool on) {
    OptionDataManager::Instance().SetSFXVolume(on ? 1 : 0);
    ShowSwitch(*_fxSoundOnImage, *_fxSoundOffImage, on);
}

// Only stores the state and shows it. Scheduling is left to the click handlers, so OpenePop can
// call this without setting or cancelling notifications.
void OptionPop::SetLocalPush(bool on) {
    OptionDataManager::Instance().SetIsLocalPushState(on);
    ShowSwitch(*_localPushOnImage, *_localPushOffImage, on);
}

void OptionPop::OnClickLocalPushOn() {
    SetLocalPush(true);
    // Cancelled first, so that switching on twice does not leave two sets pending.
    LocalNotificationUtility::CancelAll();
    LocalNotificationUtility::SetNotification();
    FirebaseLogEvnet::FirebaseEventLog(FirebaseEvent::main_pop_setting_btn_noti_on);
}

void OptionPop::OnClickLocalPushOff() {
    SetLocalPush(false);
    LocalNotificationUtility::CancelAll();
    FirebaseLogEvnet::FirebaseEventLog(FirebaseEvent::main_pop_setting_btn_noti_off);
}

// Gives null for a language that is not in the configured list.
Asset<Sprite> OptionPop::GetLanguageSprite(LanguageType type) const {
    const auto found = std::ranges::find(_languageInfoList, type, &LanguageInfo::LanguageType);
    return found == _languageInfoList.end() ? nullptr : found->LanguageSprite;
}

// The result is a key for GetDescription, not text to show; an unlisted language gives an empty
// string.
std::string OptionPop::GetLanguageCode(LanguageType type) const {
    const auto found = std::ranges::find(_languageInfoList, type, &LanguageInfo::LanguageType);
    return found == _languageInfoList.end() ? "" : found->LanguageCode;
}

void OptionPop::SetLanguageSprite(LanguageType type) { _languageSelectImage->SetSprite(GetLanguageSprite(type)); }

void OptionPop::ShowLanguages(bool shown) {
    _isOpenLanguageSelectPop = shown;
    // Marks are taken from the stored language on each call, so a choice that was not confirmed
    // leaves no mark behind.
    for (const auto& entry : _laanguageUIList) entry->SetSelect(OptionDataManager::Instance().LanguageType());
    _languagePop->SetActive(shown);
}

void OptionPop::OnClickSelectLanguage(LanguageType languageType) {
    ShowLanguages(false);
    const std::string name = LanguageUtility::GetDescription(GetLanguageCode(languageType));
    // Nothing is stored until the player confirms. The language is captured by value, because the
    // callback can run after this method has returned.
    MessageBoxUtility::MessageBoxConfirmCancel(LanguageUtility::GetDescriptionFormat("MSG_POP_LANGUAGE_CHANGE", name),
                                               OwnedBy(this, [this, languageType] { ChangeLanguage(languageType); }));
}

void OptionPop::ChangeLanguage(LanguageType type) {
    SetLanguageSprite(type);
    // Stored before the font changes, because ChangeFont is not told the language.
    OptionDataManager::Instance().SetLanguageType(type);
    MessageBoxUtility::RefreshMessageBoxTitleText(type);
    FontUtility::ChangeFont();
    // The target is set before the fade begins. It names the scene already running, so the player
    // comes back to the same screen.
    SceneLoader::Instance()->LoadsceneType = GameManager::SceneCtr().CurrentScene();
    FadeInOut::Instance()->FadeOut();
}

void OptionPop::OnClickLogout() {
    // The quit is passed as a callback, so the click alone does not end the program.
    Notice::Ask(this, "OPTION_MSG_LOG_OUT", [] { World::Instance().Quit(); });
}

}  // namespace Vorn
