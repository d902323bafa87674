#pragma once

#include <string>

#include "engine/core/Runtime.h"
#include "framework/root/LanguageType.h"

namespace Vorn {

/// The player's options. Every setter writes through to the stored settings, and a volume reaches the sound at once.
class OptionDataManager {
public:
    static OptionDataManager& Instance() { return Runtime::Get<OptionDataManager>(); }

    /// Writes no key that was not there.
    void LoadOptionData();
    /// Writes the language, the volumes and the three flags, and flushes the store.
    void SaveOptionData() const;
    /// Stores the defaults, without telling the sound.
    void Clear();

    Vorn::LanguageType LanguageType() const { return _languageType; }
    void SetLanguageType(Vorn::LanguageType language);

    // Volumes are factors from 0 to 1.
    float BGMVolume() const { return _bgmVolume; }
    void SetBGMVolume(float volume);
    float SFXVolume() const { return _sfxVolume; }
    void SetSFXVolume(float volume);
    float MasterVolume() const { return _masterVolume; }
    void SetMasterVolume(float volume);

    /// The two characters that a new player starts with have been made.
    bool DefaultCharacterCreate() const { return _defaultCharacterCreate; }
    void SetDefaultCharacterCreate(bool created);
    /// The question about reminders has been answered.
    bool IsPushAgreePopState() const { return _pushAgreePopState; }
    void SetIsPushAgreePopState(bool answered);
    /// The player wants reminders.
    bool IsLocalPushState() const { return _localPushState; }
    void SetIsLocalPushState(bool wanted);

    // Stored for the sign-in diagnostics, which read the store themselves: LoadOptionData leaves these three alone.
    bool FirstOpen() const { return _firstOpen; }
    void SetFirstOpen(bool firstOpen);
    bool IsGuest() const { return _isGuest; }
    void SetIsGuest(bool isGuest);
    const std::string& UserId() const { return _userId; }
    void SetUserId(std::string userId);

private:
    Vorn::LanguageType _languageType{};
    float _bgmVolume = 0;
    float _sfxVolume = 0;
    float _masterVolume = 0;
    bool _defaultCharacterCreate = false;
    bool _pushAgreePopState = false;
    bool _localPushState = false;
    bool _firstOpen = false;
    bool _isGuest = false;
    std::string _userId;
};

}  // namespace Vorn
