#pragma once

#include <vector>

#include "framework/behaviour/SceneSingleton.h"
#include "game/avatar/AvatarController.h"
#include "game/capture/CaptureScreenShotUtility.h"

namespace Vorn {

class DecorationCharacterRotateUI;
class Image;
class LocalCharacterInfoData;

/// The character editor: one doll on a stage of its own, which the player dresses and saves into a slot.
class DecorationCharacterController final : public SceneSingleton<DecorationCharacterController> {
public:
    static void Describe(Type<DecorationCharacterController>& type);

    /// Opens the editor on a slot. The doll steps onto the stage on the next frame, and then `doneCallback` runs.
    void SetCharacterDecoration(int characterIndex, Gender gender, bool isDefaultParts,
                                const std::vector<int>& partsList, int motionIndex, Action doneCallback = {});
    /// Shows or hides the backdrop and the stage. The slot and the doll stay.
    void SetEnable(bool enable);
    bool IsShown() const;
    /// True from the first opening on.
    bool IsSetCharacter() const { return _currentCharacterIndex != 0; }
    void ReleaseCharacterObject();

    // Without a doll these do nothing, or answer false, 0 or None.
    void EquipParts(int partsIndex);
    void EquipPartsList(const std::vector<int>& list);
    bool IsEquipParts(int partsIndex) const;
    void RemoveParts(int partsIndex);
    /// `Set` takes off every part that covers several slots.
    void SetDefaultParts(Parts parts);
    void ChangeMotion(int motionIndex);
    int GetCurrentMotionIndex() const;
    Gender GetCurrentGender() const;
    /// Starts again as the other gender.
    void ChangeGender();
    /// Starts again: the defaults, the idle motion, facing the player.
    void InitParts();

    void SaveCharacter() { CaptureCharacter(false, {}, false); }
    /// Stores the doll with its picture and returns to the room. On failure it tells the player, leaves the slot as it
    /// was and, unless `isMigration`, stays open. `isDefault` leaves out the flash.
    void CaptureCharacter(bool isDefault, Action doneCallback, bool isMigration);
    /// Writes the slot's picture.
    void CaptureCurrentCharacter(CaptureScreenShotUtility::ResultCallback resultCallback, bool isDefaultScreenShot,
                                 CaptureScreenShotUtility::SaveRecord saveRecord = {});
    /// Makes and stores one of the characters that a new player starts with.
    Task DefaultCharacterCapture(Gender gender);

private:
    void OnInstanceCreated() override;

    AvatarController* Avatar() const;
    void Pose(float scale, float y) const;
    /// How much more than on the reference screen the doll and her floor are scaled. A screen taller than that leaves
    /// room above her, which she fills up to `_mostGrowth`. The picture of a character keeps its own pose, so that it
    /// is the same on every screen.
    float Growth() const;
    void PoseOnStage() const;
    void InsertInto(LocalCharacterInfoData& characters) const;
    void ReturnToRoom();

    Ref<Image> _bg;
    Ref<SceneObject> _floor;  // The halo and the pedestal, which grow with the doll.
    Ref<SceneObject> _halo;   // Within the floor, but never wider than the screen, whose sides would cut its edge.
    Ref<SceneObject> _characterObjectParent;
    float _defaultCharacterScale = 4;
    float _defaultCharacterPosY = 0;
    float _captureCharacterScale = 5;
    float _captureCharacterPositionY = 0;
    float _mostGrowth = 1;
    Ref<DecorationCharacterRotateUI> _decorationCharacterRotateUI;

    int _currentCharacterIndex = 0;
    AvatarPool::Handle _characterObject;
};

}  // namespace Vorn
