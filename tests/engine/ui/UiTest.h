/*
 * Gives the UI tests a world with a camera, components that write down the pointer events they
 * get, and short ways to build and find objects. The recorders share one text kept in the Runtime,
 * so the order of events across objects is kept too. The constructor registers the component types
 * and builds Eye, which Show relies on when it binds its canvas to that camera.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/World.h"
#include "engine/ui/UiTypes.h"
#include "engine/ui/input/EventSystem.h"
#include "support/EngineTest.h"
#include "support/Finger.h"

namespace Vorn {

/// What the recorders of a test have heard, as "Object.event" between spaces.
struct Heard {
    static void Add(const Component& by, std::string_view what) {
        std::string& text = Runtime::Get<Heard>().text;
        // The space goes before each entry but the first, giving for example "A.down A.up" with
        // nothing to trim.
        text.append(text.empty() ? "" : " ").append(by.Object().Name()).append(".").append(what);
    }
    // Reading also empties the text, so a second call in a row returns an empty string.
    static std::string Take() { return std::exchange(Runtime::Get<Heard>().text, {}); }

    std::string text;
};

class PressRecorder : public Component, public PressHandler {
    void OnPointerDown(const PointerEvent&) override { Heard::Add(*this, "down"); }
    void OnPointerUp(const PointerEvent&) override { Heard::Add(*this, "up"); }
    void OnPointerClick(const PointerEvent&) override { Heard::Add(*this, "click"); }
};

class DragRecorder : public Component, public DragHandler {
public:
    Signal<const PointerEvent&> Dragged;

private:
    void OnBeginDrag(const PointerEvent&) override { Heard::Add(*this, "begin"); }
    // Moves go to the signal and not into the text, so expected strings do not depend on how many
    // moves a drag is split into.
    void OnDrag(const PointerEvent& event) override { Dragged(event); }
    void OnEndDrag(const PointerEvent&) override { Heard::Add(*this, "end"); }
};

/// A world with one camera on a white ground.
class UiTest : public EngineTest {
protected:
    static constexpr Vec2 Middle{360, 640};

    UiTest() {
        // Types must be registered before Build, which looks up Camera by name.
        RegisterRenderTypes(ComponentTypes::Instance());
        RegisterUiTypes();
        ComponentTypes::Instance().Add<PressRecorder, DragRecorder>();
        Build("{name: Eye, components: {Camera: {clear: SolidColor, background: '#FFF'}}}");
    }

    /// A canvas with this list of children.
    static SceneObject& Show(const std::string& children) {
        // The list is appended straight after the colon, so an inline list needs a leading space
        // and a block list a leading line break.
        return Build("name: Canvas\ncomponents: {Canvas: {camera: /Eye}}\nchildren:" + children);
    }

    // The result is dereferenced, so the object must exist; use World's Find to test for absence.
    static SceneObject& Named(std::string_view name) { return *Ref(World::Instance().Find(name)); }
    template <class T>
    static T& The(std::string_view name) {
        return Named(name).RequireComponent<T>();
    }

    /// The name of what a touch hits, counted from the middle of the screen.
    static std::string HitAt(Vec2 offset) {
        const SceneObject* hit = EventSystem::Instance().HitTest(Middle + offset);
        return hit ? hit->Name() : "";
    }

    // Stands as the owner in Connect. As a member of the fixture it outlives the test body.
    Tracked listener;
};

}  // namespace Vorn
