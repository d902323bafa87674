#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

/// What a player could touch and read right now, for scripts and tests. Every list is in reading order.
namespace Vorn::ScreenQuery {

struct Control {
    Ref<SceneObject> object;
    std::string name;
    Vec2 at;                         ///< A screen point where a touch reaches it; the middle of a pixel.
    std::vector<std::string> calls;  ///< The methods that its components have bound.
};

/// Whatever takes presses or drags and has an uncovered spot on the screen. A control that is not interactable is left
/// out, and so is everything while an InputBlock lives.
std::vector<Control> ReachableControls();

/// The texts that are drawn on the screen, apart from those hidden behind an opaque plain colour.
std::vector<std::string> VisibleTexts();

struct Overflow {
    std::string path;
    std::string text;
};

/// The visible texts that do not fit their box even at their smallest size.
std::vector<Overflow> OverflowingTexts();
/// The visible texts that end a paragraph on a line of one word below one of three or more.
std::vector<Overflow> LonelyLastWords();

}  // namespace Vorn::ScreenQuery
