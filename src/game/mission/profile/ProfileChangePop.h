#pragma once

#include <optional>
#include <string>

#include "engine/image/Bitmap.h"
#include "framework/popups/PopUp.h"

namespace Vorn {

class InputField;
class MissionBottomIconUI;
class ProfileUI;
class SkinConverter;
class SkinScrollController;

/// Edits the player's picture, name, introduction and page skin. Nothing changes until she saves.
class ProfileChangePop final : public PopUp {
public:
    static void Describe(Type<ProfileChangePop>& type);

    /// Neither does anything when the editor is in that state already.
    void OpenPop();
    void ClosePop();
    void ClosePopUp(bool /*isUnconditional*/ = false) override { OnClcickExitBtn(); }

    /// Both drop emoji, which the fonts cannot draw.
    void EditEndNickName(std::string text);
    void EditEndIntroduce(std::string text);

    void OnClickChangeProfile();
    /// Stores every change or, telling her so and staying open, none.
    void OnClickSaveBtn();
    void OnClcickExitBtn();

private:
    void OnCreate() override { Hide(); }
    void EndEditing();
    [[nodiscard]] bool SaveProfile() const;

    Ref<Image> _profileImage;
    Ref<InputField> _nicknameInputfield;
    Ref<InputField> _introduceInputfield;
    Ref<SkinScrollController> _skinScrollController;
    Ref<ProfileUI> _profileUI;
    Ref<SkinConverter> _skinCenverter;
    Ref<MissionBottomIconUI> _missionBottomIconUI;

    std::optional<Bitmap> _pickedPicture;
    bool _isChangeName = false;
    bool _isChangeIntroduce = false;
};

}  // namespace Vorn
