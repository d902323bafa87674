/*
 * Registers the component classes of the user interface with the one ComponentTypes instance, in
 * three groups: canvas parts, graphics and controls.
 */
#include "engine/ui/UiTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/DepthOrder.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/canvas/Stack.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"

namespace Vorn {

void RegisterUiTypes() {
    ComponentTypes& types = ComponentTypes::Instance();
    // A new UI component needs a place in one of these lists before scene data can name it.
    types.Add<Canvas, CanvasScaler, CanvasGroup, Mask, DepthOrder, Stack>();
    types.Add<Image, Text>();
    types.Add<Button, Toggle, ToggleGroup, Slider, ScrollRect, InputField>();
}

}  // namespace Vorn
