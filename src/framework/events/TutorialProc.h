/*
 * Gives each tutorial action a named method that sends its number as the minor of the TUTORIAL
 * family. They all go through Report, which hands the event to the inherited
 * PlayDataResultProcess.
 */
#pragma once

#include "framework/events/BasePlayData.h"

namespace Vorn {

/// Reports the actions that the tutorial follows: `PlayDataManager::Instance().Tutorial().SelectHair()`.
class TutorialProc final : public BasePlayData {
public:
    TutorialProc() : BasePlayData(static_cast<std::uint16_t>(MAJOR::TUTORIAL)) {}

    std::int16_t AddCharacter() { return Report(TUTORIAL::ADD_CHARACTER); }
    std::int16_t SelectHair() { return Report(TUTORIAL::SELECT_HAIR); }
    std::int16_t SelectDress() { return Report(TUTORIAL::SELECT_DRESS); }
    std::int16_t SaveCharacter() { return Report(TUTORIAL::SAVE_CHARACTER); }
    std::int16_t Confirm() { return Report(TUTORIAL::CONFIRM); }
    std::int16_t CharacterAdd() { return Report(TUTORIAL::CHARACTER_ADD); }

private:
    std::int16_t Report(TUTORIAL action) {
        // The result sent is 0 for every action, so listeners can tell actions apart by the minor
        // alone.
        PlayDataResultProcess(static_cast<std::uint16_t>(action), 0);
        return 0;
    }
};

}  // namespace Vorn
