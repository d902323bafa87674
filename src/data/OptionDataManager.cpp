/*
 * Holds the player's options in memory and mirrors them to the stored settings. LoadOptionData
 * fills the members from the store and passes the volumes to the sound manager. After that each
 * setter updates one member and its key, and the volume setters tell the sound manager too.
 * SaveOptionData writes the loaded options together and is the one place that calls Flush.
 */
#include "data/OptionDataManager.h"

#include <algorithm>

#include "data/tables/lookups/LanguageUtility.h"
#include "framework/sound/SoundManager.h"
#include "platform/StoredSettings.h"

namespace Vorn {
namespace {

// These keys find the values of earlier runs, so changing one loses what was stored under it.
constexpr const char* LanguageKey = "LanguageType";
constexpr const char* BgmVolumeKey = "BgmVolume";
constexpr const char* SfxVolumeKey = "SfxVolume";
constexpr const char* MasterVolumeKey = "MasterVolume";
constexpr const char* DefaultCharacterKey = "DefaultCharacterCreate";
constexpr const char* PushAgreeKey = "PushAgreePopState";
constexpr const char* LocalPushKey = "LocalPushState";

StoredSettings& Store() { return StoredSettings::Instance(); }

LanguageType StoredLanguage() {
    const int stored = Store().GetInt(LanguageKey, -1);
    // Checked before the cast. A missing key reads as -1 and falls to the default language, as
    // does a number past Vietnamese, so a language added after that one needs this bound moved.
    const bool known = stored >= 0 && stored <= static_cast<int>(LanguageType::Vietnamese);
    return known ? static_cast<LanguageType>(stored) : LanguageUtility::GetDefaultLanguage();
}

// A missing volume counts as full, and a stored 1.7 is read as 1.
float StoredVolume(const char* key) { return std::clamp(Store().GetFloat(key, 1), 0.0F, 1.0F); }
bool StoredFlag(const char* key) { return Store().GetInt(key) == 1; }
// Flags stored as text, unlike those that StoredFlag reads as integers; the two forms do not mix.
const char* FlagText(bool flag) { return flag ? "True" : "False"; }

}  // namespace

void OptionDataManager::LoadOptionData() {
    _languageType = StoredLanguage();
    _bgmVolume = StoredVolume(BgmVolumeKey);
    _sfxVolume = StoredVolume(SfxVolumeKey);
    _masterVolume = StoredVolume(MasterVolumeKey);
    // Waits until all three volumes are read, because the call takes them together.
    SoundManager::Instance().ChangeMasterVolume(_bgmVolume, _sfxVolume, _masterVolume);
    _defaultCharacterCreate = StoredFlag(DefaultCharacterKey);
    _pushAgreePopState = StoredFlag(PushAgreeKey);
    _localPushState = StoredFlag(LocalPushKey);
}

void OptionDataManager::SaveOptionData() const {
    Store().SetInt(LanguageKey, static_cast<int>(_languageType));
    Store().SetFloat(BgmVolumeKey, _bgmVolume);
    Store().SetFloat(SfxVolumeKey, _sfxVolume);
    Store().SetFloat(MasterVolumeKey, _masterVolume);
    // A bool is stored as 1 or 0, and StoredFlag takes only 1 for true.
    Store().SetInt(DefaultCharacterKey, _defaultCharacterCreate);
    Store().SetInt(LocalPushKey, _localPushState);
    Store().SetInt(PushAgreeKey, _pushAgreePopState);
    Store().Flush();
}

// Resets the options that LoadOptionData reads and saves them at once. The first-open flag, the
// guest flag and the user id keep their values.
void OptionDataManager::Clear() {
    _languageType = LanguageUtility::GetDefaultLanguage();
    _bgmVolume = _sfxVolume = _masterVolume = 1;
    _defaultCharacterCreate = _pushAgreePopState = _localPushState = false;
    SaveOptionData();
}

void OptionDataManager::SetLanguageType(Vorn::LanguageType language) {
    _languageType = language;
    // Stored as a number, so the order of the languages must not change.
    Store().SetInt(LanguageKey, static_cast<int>(language));
}

void OptionDataManager::SetBGMVolume(float volume) {
    // The master level goes along but is not multiplied in here: music at 0.8 under a master of
    // 0.5 is stored as 0.8, so a later change of the master keeps the balance.
    SoundManager::Instance().ChangeBGMVolume(_masterVolume, volume);
    _bgmVolume = volume;
    Store().SetFloat(BgmVolumeKey, volume);
}

void OptionDataManager::SetSFXVolume(float volume) {
    SoundManager::Instance().ChangeSFXVolume(_masterVolume, volume);
    _sfxVolume = volume;
    Store().SetFloat(SfxVolumeKey, volume);
}

void OptionDataManager::SetMasterVolume(float volume) {
    // Passes the music and effects levels as well, since the master bears on both.
    SoundManager::Instance().ChangeMasterVolume(_bgmVolume, _sfxVolume, volume);
    _masterVolume = volume;
    Store().SetFloat(MasterVolumeKey, volume);
}

void OptionDataManager::SetDefaultCharacterCreate(bool created) {
    _defaultCharacterCreate = created;
    Store().SetInt(DefaultCharacterKey, created);
}

void OptionDataManager::SetIsPushAgreePopState(bool answered) {
    _pushAgreePopState = answered;
    Store().SetInt(PushAgreeKey, answered);
}

void OptionDataManager::SetIsLocalPushState(bool wanted) {
    _localPushState = wanted;
    Store().SetInt(LocalPushKey, wanted);
}

void OptionDataManager::SetFirstOpen(bool firstOpen) {
    _firstOpen = firstOpen;
    Store().SetString("FirstOpen", FlagText(firstOpen));
}

void OptionDataManager::SetIsGuest(bool isGuest) {
    _isGuest = isGuest;
    Store().SetString("LoginType", FlagText(isGuest));
}

void OptionDataManager::SetUserId(std::string userId) {
    _userId = std::move(userId);
    // Reads the member because the parameter has just been moved from.
    Store().SetString("UserId", _userId);
}

}  // namespace Vorn
