/*
 * Measures the character editor: first how long parts take to put on, new and already loaded, then
 * how long saving a character takes. Both work on the one Player that Editor has brought to the
 * main screen. Which frames are drawn depends on where a FrameMeter lives, so the scopes matter.
 */
#include <stdexcept>

#include "bench/FrameMeter.h"
#include "bench/Player.h"
#include "bench/RandomScenery.h"
#include "bench/runs/Runs.h"
#include "data/saves/OffLineDataManager.h"
#include "data/tables/catalogue/PartsUtility.h"
#include "game/avatar/DecorationCharacterController.h"

namespace Vorn::Runs {
namespace {

constexpr int Saves = 5;

DecorationCharacterController& TheEditor() { return *DecorationCharacterController::Instance(); }

void PutOnEveryPart(Player& player) {
    Timings first, again;
    FrameMeter meter(player);
    player.Play("tap EditCharacter1");
    player.Play("wait 1");
    // Throws away the frames of opening the editor, so that the first part's frame stands alone.
    meter.Take();
    for (const Parts slot : {Parts::Hair, Parts::Jacket, Parts::Pants, Parts::Shoes, Parts::Set}) {
        const auto parts = PartsUtility::GetPartsInfoList(TheEditor().GetCurrentGender(), slot, PurchaseType::Free);
        // All parts of a slot go on once before any goes on again, so the second round meets parts
        // that were already put on.
        for (const bool isLoaded : {false, true}) {
            for (const PartsCSVData* part : parts) {
                const Stopwatch watch;
                TheEditor().EquipParts(part->Index);
                const double puttingOn = watch.Milliseconds();
                player.Play("frames 1");
                // The one frame just run. Sum throws if there was none, where a missing frame
                // would otherwise count as 0.
                const double frame = meter.Take().whole.Sum();
                // A model's first frame belongs to its loading, since that is when it goes to the driver.
                isLoaded ? again.Add(puttingOn) : first.Add(puttingOn + frame);
            }
        }
    }
    // The longest, not the median: a single slow part is what should show.
    Report("equip_loaded_ms", again.Longest());
    Report("equip_first_ms", first.Longest());
}

/// The frames on the way are not drawn, so all that is timed is the saving's own work.
double SaveNewCharacter(Player& player) {
    const LocalCharacterInfoData& characters = OffLineDataManager::Instance().CharacterInfo();
    // Noted before the saving, to look for the character in that very place afterwards.
    const int index = characters.GetNextCharacterIndex();
    const DecorationCharacter doll = RandomScenery::Doll();
    TheEditor().SetCharacterDecoration(index, doll.Gender, false, doll.PartsList, doll.AnimationIndex);
    player.Play("wait 1");

    const Stopwatch watch;
    TheEditor().SaveCharacter();
    // Saving counts as finished when the editor is gone. The limit of 200 steps keeps a save that
    // never closes it from hanging the run; the check below then decides whether it was saved.
    for (int frame = 0; frame < 200 && TheEditor().IsShown(); ++frame) player.Game().Step();
    const double milliseconds = watch.Milliseconds();
    if (!characters.GetCharacterInfo(index)) throw std::runtime_error("the character was not saved");
    return milliseconds;
}

}  // namespace

void Editor(const LaunchOptions& options) {
    Player player(options);
    {
        // Lives just for the way to the main screen. It must be gone before PutOnEveryPart sets up
        // its own meter, and the saves later run with none.
        const FrameMeter drawing(player);
        player.ReachMain();
    }
    PutOnEveryPart(player);

    Timings saves;
    // With 5 saves the median is the third longest, so one slow save does not move it.
    for (int save = 0; save < Saves; ++save) saves.Add(SaveNewCharacter(player));
    Report("save_character_ms", saves.Median());
}

}  // namespace Vorn::Runs
