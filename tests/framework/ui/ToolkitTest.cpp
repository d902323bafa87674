/*
 * Sets up the world that the toolkit tests run in: resource folders, component types and two small
 * scenes, Title and Main, which differ in their scene component. The constructor loads Title and
 * waits before a test body starts. The helpers then look up objects, press the back key or list
 * what can be reached.
 */
#include "framework/ui/ToolkitTest.h"

#include "engine/assets/Assets.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/ui/UiTypes.h"
#include "engine/ui/input/Input.h"
#include "framework/FrameworkTypes.h"
#include "framework/scenes/FadeInOut.h"
#include "framework/scenes/SceneBase.h"
#include "framework/ui/ToolkitTypes.h"

namespace Vorn {
namespace {

class PlainScene : public SceneBase {
public:
    explicit PlainScene(SceneType type) : SceneBase(type) {}

private:
    // Fades in once the base class has started, so that the fader doesn't go on covering the
    // controls.
    void OnStart() override {
        SceneBase::OnStart();
        FadeInOut::Instance()->FadeIn();
    }
};

struct PlainTitle final : PlainScene {
    PlainTitle() : PlainScene(SceneType::Title) {}
};

struct PlainMain final : PlainScene {
    PlainMain() : PlainScene(SceneType::Main) {}
};

std::string SceneWith(const std::string& component) {
    return R"(
- template: Persistent
- {template: Fader, components: {SceneLoader: {LoadsceneType: Main}}}
- template: Canvas
- {name: Scene, components: {)" +
           component + ": {}}}";
}

}  // namespace

ToolkitTest::ToolkitTest() {
    Assets::Instance().AddFolder(VELVANE_RESOURCES);
    Assets::Instance().AddFolder(folder / "resources");
    // The scenes name their components in text, so the types have to be registered before
    // LoadSceneNow reads them.
    RegisterRenderTypes(ComponentTypes::Instance());
    RegisterUiTypes();
    RegisterFrameworkTypes();
    RegisterToolkitTypes();
    ComponentTypes::Instance().Add<PlainTitle, PlainMain>();

    WriteResource("Scenes/Title.yaml", SceneWith("PlainTitle"));
    WriteResource("Scenes/Main.yaml", SceneWith("PlainMain"));
    World::Instance().LoadSceneNow("Title");
    // Gives the fade-in time to end; until then the fader could still take touches.
    Seconds(0.5F);
}

SceneObject& ToolkitTest::Named(std::string_view name) {
    SceneObject* found = World::Instance().Find(name);
    if (!found) throw std::runtime_error("nothing active is named " + std::string(name));
    return *found;
}

void ToolkitTest::Back() {
    Input::Instance().PressBack();
    Frames();
}

ToolkitTest::Texts ToolkitTest::Controls() {
    Texts names;
    for (const auto& control : ScreenQuery::ReachableControls()) names.push_back(control.name);
    return names;
}

}  // namespace Vorn
