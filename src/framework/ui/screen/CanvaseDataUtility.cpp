/*
 * Keeps one list of canvas scalers, each with its camera type, in state held by Runtime, and
 * changes the match settings of all the live ones under a type together.
 */
#include "framework/ui/screen/CanvaseDataUtility.h"

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/ui/canvas/Canvas.h"

namespace Vorn::CanvaseDataUtility {
namespace {

struct State {
    std::vector<CanvasListData> scalers;
};

std::vector<CanvasListData>& Scalers() { return Runtime::Get<State>().scalers; }

}  // namespace

void AddCanvasData(UICameraType type, const Canvas& canvas) {
    // Entries whose scaler is gone are cleared out on each add, so the list does not keep growing
    // as canvases come and go.
    std::erase_if(Scalers(), [](const CanvasListData& entry) { return !entry.canvasScaler; });
    auto* scaler = canvas.GetComponent<CanvasScaler>();
    if (scaler && scaler->MatchMode() != ScreenMatchMode::Shrink) Scalers().push_back({type, scaler});
}

void ClearCanvasData() { Scalers().clear(); }

void SetCanverSetting(UICameraType type, float matchWidthOrHeight, ScreenMatchMode screenMatchMode) {
    for (const auto& [camera, scaler] : Scalers()) {
        // A scaler may have been destroyed since the last add, so it is checked again.
        if (camera == type && scaler) scaler->SetMatch(screenMatchMode, matchWidthOrHeight);
    }
}

}  // namespace Vorn::CanvaseDataUtility
