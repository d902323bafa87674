#pragma once

#include <string_view>

#include "data/saves/OffLineDataManager.h"
#include "engine/core/Files.h"
#include "engine/scene/World.h"
#include "game/avatar/DecorationCharacterController.h"
#include "play/harness/PlayTest.h"

namespace Vorn {

/// A PlayTest that can look into the character editor and the saved characters.
class EditorPlayTest : public PlayTest {
protected:
    static DecorationCharacterController& Editor() { return *DecorationCharacterController::Instance(); }
    /// The doll on the editor's stage.
    static AvatarController& Doll() { return *Editor().Object().GetComponentsInChildren<AvatarController>().at(0); }
    static LocalUserInfoData& User() { return OffLineDataManager::Instance().UserInfo(); }
    static std::vector<LocalCharacter>& Characters() {
        return OffLineDataManager::Instance().CharacterInfo().CharacterList;
    }

    /// Fails every write of a file whose name holds `name`.
    static Files::WriteFault::Test Breaking(std::string_view name) {
        return [name](Files::WriteStep, const std::filesystem::path& file) {
            return file.filename().string().find(name) != std::string::npos;
        };
    }

    void Save() {
        Play(R"(tap @OnClickCharacterSaveBtn
                until @ClickConfirmBtn
                wait 0.2
                tap @ClickConfirmBtn
                wait 1)");
    }

    /// The events from the last one of that name on.
    Names EventsFrom(std::string_view name) const {
        const Names events = Events();
        const auto last = std::find(events.rbegin(), events.rend(), name);
        return last == events.rend() ? Names() : Names(last.base() - 1, events.end());
    }
};

}  // namespace Vorn
