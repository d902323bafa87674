/*
 * Watches the animated UI components from outside, by reading position, scale, rotation, colour or
 * text while frames go by. Each test builds its object from a short scene text with Show. Where
 * the exact path is eased or random, the test checks limits, and it compares exact values at the
 * places where a movement has to come to rest. The Note callbacks collect in heard, so a callback
 * that should have been dropped shows up as "wrong".
 */
#include "ToolkitTest.h"
#include "engine/ui/graphics/Image.h"
#include "framework/scenes/SceneBase.h"
#include "framework/ui/animation/AppearDisappearMoveObject.h"
#include "framework/ui/animation/ShakeObject.h"
#include "framework/ui/animation/TextCountAnimation.h"

namespace Vorn {
namespace {

using AnimationTest = ToolkitTest;

TEST_F(AnimationTest, APanelSlidesBetweenItsTwoPlacesAndTheNewestSlideWins) {
    // The disappear position is an offset: hidden, the panel sits at 50 - 300 = -250.
    SceneObject& object = Show(R"(
rect: {at: [0, 50]}
components: {AppearDisappearMoveObject: {_disAppearPosition: [0, -300], _startDisAppear: true, _directOnOffObj: [Lamp]}}
children: [{name: Lamp}])");
    auto& panel = object.RequireComponent<AppearDisappearMoveObject>();
    // The panel is already on its way in when the second call comes, so that call is ignored
    // together with its callback.
    panel.AppearAction(-1, 0, Note("in"));  // Before its first frame.
    panel.AppearAction(-1, 0, Note("wrong"));
    Seconds(0.1F);
    // Midway between -250 and 50, with a wide margin for the easing. The whole slide is over after
    // 0.3 s.
    EXPECT_NEAR(object.LocalPosition().y, -100, 40);
    Seconds(0.2F);
    EXPECT_EQ(object.LocalPosition().y, 50);

    // Overruled by the opposite request in the next line before the panel has moved, so its
    // callback is dropped. Two seconds are long enough for a leftover slide to show itself.
    panel.DisAppearAction(-1, 1, Note("wrong"));
    panel.AppearAction();
    Seconds(2);
    EXPECT_EQ(object.LocalPosition().y, 50);

    // The scene reaches the panel without being told about it here, so the panel has put itself on
    // the scene's list. The lamp goes dark at once, not at the end of the slide.
    SceneBase::Current()->AllDisappearAction();
    EXPECT_FALSE(object.Child(0).IsActive());
    Seconds(0.3F);
    EXPECT_EQ(object.LocalPosition().y, -250);
    EXPECT_FALSE(panel.IsAction());
    EXPECT_EQ(heard, Texts{"in"});
}

TEST_F(AnimationTest, LoopsKeepMovingWithinTheirRangeAndStopWhenHidden) {
    using Reading = float (*)(const SceneObject&);
    // These lambdas capture nothing, so they convert to the plain function pointer type.
    const Reading x = [](const SceneObject& object) { return object.LocalPosition().x; };
    const Reading alpha = [](const SceneObject& object) { return object.RequireComponent<Image>().GetColor().a; };
    // The component under test, the value to read from it and the range it may move in. A move
    // distance of 60 means 30 to either side of the start at 100. The gauge moves around 0,
    // wherever the object was placed.
    const struct {
        std::string component;
        Reading read;
        float min, max;
    } cases[] = {
        {"RandomMoveObject: {_moveDistance: [60, 0]}", x, 70, 130},
        {"RandomMoveObject: {_moveDistance: [60, 0], _isSpline: true}", x, 70, 130},
        {"RandomScaleObject: {_minScaleTime: 1, _maxScaleTime: 2, _maxScale: 3, _aniTweenType: [InQuad, OutSine]}",
         [](const SceneObject& object) { return object.LocalScale().y; }, 1, 3},
        {"RandomRotate: {_minAniTime: 1, _maxAniTime: 2, _maxRotate: [0, 0, 40]}",
         [](const SceneObject& object) { return object.LocalEuler().z; }, 0, 40},
        {"RandomColorObject: {_minColorTime: 1, _maxColorTime: 2, _minColor: '#FFFFFF80'}", alpha, 0.5F, 1},
        {"RandomAlpha: {_minAniTime: 1, _maxAniTime: 2, _alphaImageList: [.], _isPingpong: true}", alpha, 0, 1},
        {"LevelupGaugeAnimation: {}", x, -50, 50},
    };
    for (const auto& [component, read, min, max] : cases) {
        SceneObject& object = Show("{rect: {at: [100, 0]}, components: {Image: {}, " + component + "}}");
        std::vector<float> readings;
        // 400 readings, four frames apart, cover about 40 s, many times the 1 to 2 s that a single
        // random step is set to take.
        for (int i = 0; i < 400; ++i) {
            Frames(4);
            readings.push_back(read(object));
        }
        // The first quarter is skipped, so that the way from the start into the range does not
        // count.
        const auto [low, high] = std::minmax_element(readings.begin() + 100, readings.end());
        EXPECT_TRUE(*low >= min - 1e-3F && *high <= max + 1e-3F) << component;
        // Staying within the range is not enough: a component that stands still would do that too.
        // It has to use more than a third of the range.
        EXPECT_GT(*high - *low, (max - min) / 3) << component;

        // Follows the last reading without a frame in between, so that reading is the exact place
        // to stay at. Seven seconds outlast any step that might still be running.
        object.SetActive(false);
        Seconds(7);
        EXPECT_EQ(read(object), readings.back()) << component;
    }
}

TEST_F(AnimationTest, AShakeReturnsToWhereItStarted) {
    SceneObject& object = Show(R"(
rect: {at: [40, 0]}
components: {ShakeObject: {_shakeObjectList: [{transform: ., isUI: true}], _shakeDistance: 0.1, _shakeMoveTime: 0.5}})");
    object.RequireComponent<ShakeObject>().StartShake();
    float furthest = 0;
    // The position is read before each frame, so the first reading is the resting place. 25 frames
    // go a little beyond the 0.5 s of the shake.
    for (int i = 0; i < 25; ++i, Frames()) furthest = std::max(furthest, std::abs(object.LocalPosition().x - 40));
    // For a UI object, the distance of 0.1 comes out as 5 to 10 units.
    EXPECT_NEAR(furthest, 7.5, 2.5);
    // Compared exactly: the shake must not leave even a small offset behind.
    EXPECT_EQ(object.LocalPosition(), Vec3(40, 0, 0));
}

TEST_F(AnimationTest, ANumberCountsOnFromTheLastValueThatWasSet) {
    SceneObject& object = Show(
        "{template: Label, components: {TextCountAnimation: {_animationText: ., _useComma: true, _usePlusMark: "
        "true}}}");
    auto& counter = object.RequireComponent<TextCountAnimation>();
    const Text& label = object.RequireComponent<Text>();
    counter.SetCount(500);
    // Counting starts from 500, the value set last, although the label has not shown it yet.
    // Halfway through the 0.5 s it is therefore near 600.
    counter.SetCount(700);
    Seconds(0.25F);
    // stoi accepts the plus sign, and below 1000 there is no comma to stop it.
    EXPECT_NEAR(std::stoi(label.GetText()), 600, 15);

    // Zero is shown as an empty text, and a negative number keeps its own sign.
    const std::pair<int, const char*> cases[] = {{1234, "+1,234"}, {0, ""}, {-123456, "-123,456"}, {999, "+999"}};
    for (const auto& [count, text] : cases) {
        counter.SetCount(count);
        // A little longer than the count takes, so the final text is on display.
        Seconds(0.6F);
        EXPECT_EQ(label.GetText(), text);
    }
}

}  // namespace

}  // namespace Vorn
