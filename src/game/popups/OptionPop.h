#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite/Sprite.h"
#include "framework/popups/PopUp.h"
#include "framework/root/LanguageType.h"

namespace Vorn {

class OptionPopLanguageUI;
class Text;

struct LanguageInfo {
    static void Describe(Type<LanguageInfo>& type);

    Vorn::LanguageType LanguageType{};
    Asset<Sprite> LanguageSprite;  ///< Its name, in its own script.
    std::string LanguageCode;      ///< The text key of its name.
};

/// The settings: music, effects, reminders and language. Every change is stored at once.
class OptionPop final : public PopUp {
public:
    static void Describe(Type<OptionPop>& type);

    void OpenePop();
    void ClosePop() { CloseAndDeactivate(); }
    void ClosePopUp(bool /*isUnconditional*/) override { ClosePop(); }

    void OnClickBGSoundOn() { SetBGSound(true); }
    void OnClickBGSoundOff() { SetBGSound(false); }
    void OnClickFXSoundOn() { SetFXSound(true); }
    void OnClickFXSoundOff() { SetFXSound(false); }
    void OnClickLocalPushOn();
    void OnClickLocalPushOff();
    void OnClickLanguagePop() { ShowLanguages(!_isOpenLanguageSelectPop); }
    /// Asks, and then loads the scene anew in that language.
    void OnClickSelectLanguage(LanguageType languageType);
    void OnClickLogout();
    void OnClickClose() { ClosePop(); }

    /// Null and empty for a language that is not offered.
    Asset<Sprite> GetLanguageSprite(LanguageType type) const;
    std::string GetLanguageCode(LanguageType type) const;

private:
    void OnCreate() override;
    void SetBGSound(bool on);
    void SetFXSound(bool on);
    void SetLocalPush(bool on);
    void SetLanguageSprite(LanguageType type);
    void ShowLanguages(bool shown);
    void ChangeLanguage(LanguageType type);

    Ref<Image> _bgSoundOnImage;
    Ref<Image> _bgSoundOffImage;
    Ref<Image> _fxSoundOnImage;
    Ref<Image> _fxSoundOffImage;
    Ref<Image> _localPushOnImage;
    Ref<Image> _localPushOffImage;
    Ref<SceneObject> _languagePop;
    Ref<Image> _languageSelectImage;
    Ref<OptionPopLanguageUI> _languageUI;
    Ref<SceneObject> _languageUIParent;
    std::vector<LanguageInfo> _languageInfoList;
    Ref<Text> _versionText;

    bool _isOpenLanguageSelectPop = false;
    std::vector<Ref<OptionPopLanguageUI>> _laanguageUIList;
};

}  // namespace Vorn
