#pragma once

#include <cstddef>

#include "framework/behaviour/SceneSingleton.h"
#include "framework/events/IPlayDataCallbackBase.h"

namespace Vorn {

class CharacterScrollController;
class PartsTypeListScrollController;
class ThumbnailScrollController;
class TutorialUI;

/// Walks a new player through making, saving and placing a character, by lighting a working copy of the one control to
/// touch next.
///
/// Play events choose that control, and every frame checks the choice against the screen, so the walk has no dead end:
/// it stands aside for other popups, picks up from wherever the back key has led, and ends when saving fails.
class TurtorialController final : public SceneSingleton<TurtorialController>, public IPlayDataCallbackBase {
public:
    static void Describe(Type<TurtorialController>& type);

    void OpenTutorial();

    std::vector<EventSubscription> PlayDataSubscriptions() override;
    bool ValidPlayDataRecvState() const override { return true; }
    void PlayDataResultCallback(std::uint16_t major, std::uint16_t minor, std::int16_t result) override;
    void AddPlayDataBaseCallback() override;
    void RemovePlayDataBaseCallback() override;

private:
    /// In the order of the walk.
    enum class Target { AddCell, HairCell, DressCell, SaveButton, ConfirmButton, NewCharacterCell };

    void OnEnable() override { AddPlayDataBaseCallback(); }
    void OnDisable() override { RemovePlayDataBaseCallback(); }
    void OnLateUpdate() override;

    /// Puts out the light; `target` gets it after a pause.
    void Aim(Target target);
    Target TargetOutsideEditor() const;
    bool IsInterrupted() const;
    void ShowTarget();
    /// Null while the screen does not show it.
    SceneObject* FindTarget() const;
    void DestroyCopy();
    void End();

    Ref<TutorialUI> _tutorialUI;
    Ref<CharacterScrollController> _characterScroll;
    Ref<ThumbnailScrollController> _itemScroll;
    Ref<SceneObject> _saveBtn;
    Ref<PartsTypeListScrollController> _partsTypeController;

    bool _isRunning = false;
    std::size_t _characterCount = 0;  // When the walk began.
    Target _target = Target::AddCell;
    double _showTime = 0;
    Ref<SceneObject> _original;  // The control whose copy is lit; empty during a pause.
    Ref<SceneObject> _copyObj;   // Kept until the next is made, because its handler runs on after it has reported.
};

}  // namespace Vorn
