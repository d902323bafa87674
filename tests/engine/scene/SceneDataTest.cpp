/*
 * Checks how scene data turns into objects: templates with overrides, error messages, clones,
 * rectangles and scene changes. The fixture stores the two templates, Card and Loop, before each
 * test. Most tests build a tree from text and follow its references, or run its bound calls and
 * read the resulting trace.
 */
#include <gmock/gmock.h>

#include "engine/scene/Probe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"

namespace Vorn {
namespace {

class SceneDataTest : public ProbeTest {
protected:
    SceneDataTest() {
        // A path with `~` starts at the root of the tree it is written in, so `~/` on Label means
        // the card itself. The argument `.number` belongs to the probe that holds the call, not to
        // the Label that receives it.
        WriteResource("Prefabs/Card.yaml", R"(
name: Card
components:
  Probe: {number: 1, other: ~Label, calls: [{call: Label/Probe.Say, args: [hi, {field: .number}]}]}
children:
  - {name: Label, components: {Probe: {number: 2, other: ~/}}}
)");
        WriteResource("Prefabs/Loop.yaml", "template: Loop");
    }

    static Probe& ProbeAt(SceneObject& root, std::string_view path) {
        return root.Find(path)->RequireComponent<Probe>();
    }
};

TEST_F(SceneDataTest, OverridesLieOverNestedTemplates) {
    // Paths in `set` start from the object that carries it: `../B` leads from A to its sibling,
    // although the field belongs to A's Label. B comes later in the text, so references are
    // resolved after the tree has been built. `~Badge` is written in the outer text and so finds
    // the badge below A, two levels further down.
    SceneObject& root = Build(R"(
name: Root
children:
  - template: Card
    name: A
    components: {Probe: {number: 5}}
    set: {Label/Probe.other: ../B, Label.active: false}
    into: {Label: [{name: Badge}]}
  - {template: Card, name: B, set: {Probe.calls: [{call: ../A.Point, args: [{ref: ~Badge}]}]}}
)");
    EXPECT_EQ(ProbeAt(root, "A/Label").other, &ProbeAt(root, "B"));
    EXPECT_EQ(ProbeAt(root, "B/Label").other, &ProbeAt(root, "B"));
    // Badge has no active flag of its own and is off because Label is.
    EXPECT_FALSE(root.Find("A/Label/Badge")->IsActive());
    // An override replaces the whole list, so the template's Say is gone from B.
    EXPECT_THAT(BoundMethodNames(*root.Find("B")), testing::ElementsAre("Point"));

    Trace::Take();
    // Bound calls reach Label although it is inactive. The number is A's override 5, not the
    // template's 1.
    RunAll(ProbeAt(root, "A").calls);
    RunAll(ProbeAt(root, "B").calls);
    EXPECT_EQ(Trace::Take(), "Label.hi5 A.Badge ");
}

TEST_F(SceneDataTest, MistakesNameFileAndLineAndLeaveNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {"components: {Prbe: }", "unknown component 'Prbe'"},
        {"components: {Probe: {numbr: 1}}", "Probe has no field 'numbr'"},
        {"components: {Probe: {number: many}}", "expected a whole number"},
        {"components: {Probe: {other: Nobody}}", "no child or component 'Nobody'"},
        {"components: {Probe: {calls: [Probe.Shout]}}", "no field or method 'Shout'"},
        {"template: Crd", "no template 'Crd'"},
        {"rect: {anchor: middle}", "unknown anchor 'middle'"},
        {"colour: red", "unknown key 'colour'"},
        {"name: Again", "'name' is given twice"},
    };
    for (const auto& [line, problem] : cases) {
        EXPECT_THAT([line = line] { Build(std::string("name: A\n") + line); },
                    testing::ThrowsMessage<DataError>(
                        testing::AllOf(testing::StartsWith("test.yaml:2: "), testing::HasSubstr(problem))));
    }
    // A template that contains itself must end in an error instead of endless nesting.
    EXPECT_THROW(Build("template: Loop"), DataError);
    EXPECT_THROW(Build("name: [unclosed"), DataError);
    EXPECT_TRUE(World::Instance().Roots().empty());
}

TEST_F(SceneDataTest, AClonesReferencesFollowItsOwnTreeOnly) {
    // `..` leads out of the card and Label lies inside it. The clone therefore shares Root with
    // the original but refers to its own Label.
    SceneObject& root = Build("{name: Root, children: [{template: Card, set: {Probe.objects: [.., Label]}}]}");
    SceneObject& clone = root.Child(0).Clone(&root);
    auto& probe = clone.RequireComponent<Probe>();
    EXPECT_EQ(probe.other, &ProbeAt(clone, "Label"));
    EXPECT_EQ(probe.objects, (std::vector<Ref<SceneObject>>{&root, clone.Find("Label")}));

    // The call's argument is read when the call runs, so it sees the 7 set after cloning. The new
    // name in the trace proves that the clone's Label is called, not the original's.
    probe.number = 7;
    clone.Find("Label")->SetName("Copy");
    Trace::Take();
    RunAll(probe.calls);
    EXPECT_EQ(Trace::Take(), "Copy.hi7 ");
}

TEST_F(SceneDataTest, RectanglesFollowTheirParent) {
    SceneObject& root = Build(R"(
rect: {size: [200, 100]}
children:
  - {rect: {anchor: top-left, at: [10, -20], size: 8}}
  - {rect: {anchor: stretch-bottom, pivot: bottom, size: 30, inset: [5, 0, 15, 0]}}
)");
    // The parent is centred on the origin, so its top left corner is (-100, 50), and adding (10,
    // -20) gives (-90, 30). At twice the size the corner is (-200, 100), which gives (-190, 80).
    EXPECT_EQ(root.Child(0).WorldPosition(), Vec3(-90, 30, 0));
    root.Rectangle()->SetSizeDelta({400, 200});
    EXPECT_EQ(root.Child(0).WorldPosition(), Vec3(-190, 80, 0));
    // The stretched child runs from -200 + 5 to 200 - 15 across, and from the bottom edge at -100
    // up by its height of 30.
    EXPECT_EQ(root.Child(1).Rectangle()->WorldCorners()[0], Vec3(-195, -100, 0));
    EXPECT_EQ(root.Child(1).Rectangle()->WorldCorners()[2], Vec3(185, -70, 0));

    // A negative scale mirrors: 10 / -2 = -5. The zero scale in z must give 0 and not a division
    // by zero.
    root.SetLocalScale({-2, 2, 0});
    root.Child(0).SetWorldPosition({10, 10, 0});
    EXPECT_EQ(root.Child(0).LocalPosition(), Vec3(-5, 5, 0));
}

TEST_F(SceneDataTest, AScenesPersistentObjectsSurviveAndABrokenSceneChangesNothing) {
    WriteResource("Scenes/One.yaml", "[{name: Keep, components: {Probe: }}, {name: Gone, components: {Probe: }}]");
    WriteResource("Scenes/Two.yaml", "[{name: New, components: {Probe: {other: /Keep}}}]");
    WriteResource("Scenes/Broken.yaml", "[{name: New, components: {Probe: {other: /Gone}}}]");
    World& world = World::Instance();
    world.LoadSceneNow("One");
    world.Find("Keep")->MakePersistent();

    // The broken scene refers to Gone, which does not outlast a scene change. The load fails in
    // the next frame, with One still in place.
    world.LoadScene("Broken");
    Frames();
    EXPECT_TRUE(log.TakeError("Broken.yaml:1"));
    EXPECT_EQ(world.ActiveSceneName(), "One");

    Trace::Take();
    const auto load = world.LoadSceneAsync("Two");
    // Loading may go on but is held at 0.9 until activation is allowed. A single frame then
    // completes it.
    load->allowActivation = false;
    Frames(10);
    EXPECT_FLOAT_EQ(load->progress, 0.9F);
    load->allowActivation = true;
    Frames();
    EXPECT_TRUE(load->isDone);
    // Gone's steps appear only here, so the failed load had left it alive. Keep has none, as it is
    // carried over, and New's start has not come yet.
    EXPECT_EQ(Trace::Take(), "Gone.disable Gone.destroy New.create New.enable ");
    EXPECT_EQ(&world.Find("New")->RequireComponent<Probe>().other->Object(), world.Find("Keep"));
}

}  // namespace
}  // namespace Vorn
