#pragma once

#include "framework/behaviour/DontDestroyOnLoadObject.h"
#include "framework/events/TutorialProc.h"

namespace Vorn {

/// Routes the player's noteworthy actions to those who listen for them.
class PlayDataManager final : public DontDestroyOnLoadObject<PlayDataManager> {
public:
    /// Made on first use, on an object named "PlayDataManager".
    static PlayDataManager& Instance();

    /// Drops every subscription.
    void Initialize() { InitializePlayDataList(); }
    void InitializePlayDataList();

    /// Only the low 8 bits of `major` count. Null when it has no processor.
    BasePlayData* GetPlayDataProc(MAJOR major);
    TutorialProc& Tutorial() { return _tutorial; }

    /// The listener's PlayDataSubscriptions; one whose major has no processor is passed over.
    void AddPlayDataCallback(IPlayDataCallbackBase* listener);
    void RemovePlayDataCallback(IPlayDataCallbackBase* listener);

private:
    TutorialProc _tutorial;
};

}  // namespace Vorn
