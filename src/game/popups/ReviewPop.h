#pragma once

#include "framework/behaviour/SceneSingleton.h"
#include "framework/popups/PopUp.h"

namespace Vorn {

enum class ReviewPopCheckState { None, DecorationSave, ScreenShot, CharacterSave, MissionComplete };

/// Asks for a review in the store, once in the game's life.
class ReviewPop final : public SceneSingleton<ReviewPop, PopUp> {
public:
    static void Describe(Type<ReviewPop>& type);

    /// Counts something that the player has finished, and opens the request when that has happened often enough.
    static void CheckReviewPop(ReviewPopCheckState state);

    void OpenePop() { Open(); }
    void ClosePop() { Close(); }
    void ClosePopUp(bool /*isUnconditional*/) override { OnClickClose(); }
    void OnClickReview();
    void OnClickClose();
};

}  // namespace Vorn
