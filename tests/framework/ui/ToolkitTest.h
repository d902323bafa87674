#pragma once

#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/ScreenQuery.h"
#include "support/Finger.h"
#include "support/framework/FrameworkTest.h"

namespace Vorn {

/// The game's real persistent objects and templates, in a title scene that has only a fader and an empty canvas. Its
/// fade-out leads to a main scene of the same kind.
class ToolkitTest : public FrameworkTest {
protected:
    using Texts = std::vector<std::string>;

    ToolkitTest();

    /// Builds on the scene's canvas.
    static SceneObject& Show(std::string_view yaml) { return Build(yaml, &Named("Canvas")); }
    /// Throws when no active object has the name.
    static SceneObject& Named(std::string_view name);
    static void Tap(std::string_view name) { Finger::Tap(Named(name)); }
    static void Back();
    /// The names of the controls that a finger can reach.
    static Texts Controls();

    /// A callback that adds its name to `heard`.
    Action Note(std::string name) {
        return [this, name] { heard.push_back(name); };
    }

    Texts heard;
};

}  // namespace Vorn
