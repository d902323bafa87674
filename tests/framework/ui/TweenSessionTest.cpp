/*
 * Plays tween sessions built from YAML and samples the animated objects at chosen times.
 * Sessions() returns a player that waits for Play or PlayReverse, and CountCalls attaches a
 * counter to its finish events. The expected numbers rely on session defaults: a duration of 0.5 s
 * and a start value of 0 where no `from` is given. Other tests cover the components built on
 * sessions, TweenSessionAction and TweenAlpha.
 */
#include "engine/render/sprite/SpriteRenderer.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/ui/UiTypes.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/FrameworkTypes.h"
#include "framework/ui/tween/TweenAlpha.h"
#include "framework/ui/tween/TweenSession.h"
#include "framework/ui/tween/TweenSessionAction.h"
#include "framework/util/CommonUtility.h"
#include "support/framework/FrameworkTest.h"

namespace Vorn {

namespace {

class TweenSessionTest : public FrameworkTest {
protected:
    TweenSessionTest() {
        RegisterFrameworkTypes();
        RegisterUiTypes();
        ComponentTypes::Instance().Add<SpriteRenderer>();
    }

    /// An object at x = 10 in the world, with two children, that waits to be played.
    static TweenSession& Sessions(const std::string& sessions, const std::string& playType = "Everything",
                                  const std::string& more = "") {
        // The parent stands at x = 10 so that world and local moves give different results. `more`
        // is pasted in front of the TweenSession entry and has to end with a comma.
        return Build(
                   "{name: Top, position: [10, 0, 0], children: [{name: Object, children: [{name: A}, {name: B}], "
                   "components: {" +
                   more + "TweenSession: {playOnAwake: false, playType: " + playType + ", sessions: [" + sessions +
                   "]}}}]}")
            .Child(0)
            .RequireComponent<TweenSession>();
    }

    void CountCalls(EventDelegateList& list) {
        list.Add(std::make_shared<const Action>([this] { ++calls; }));
    }

    int calls = 0;
};

TEST_F(TweenSessionTest, EachKindAnimatesItsOwnProperty) {
    using Read = Vec3 (*)(const SceneObject&);
    const Read position = [](const SceneObject& o) { return o.LocalPosition(); };
    const Read angles = [](const SceneObject& o) { return o.LocalEuler(); };
    const Read scale = [](const SceneObject& o) { return o.LocalScale(); };
    // Packs the red part, the alpha and the red part of `_Rim` into one vector, so a kind that
    // changes the wrong one of them fails as well.
    const Read looks = [](const SceneObject& o) {
        return Vec3(CommonUtility::GetColor(o).r, CommonUtility::GetAlpha(o), CommonUtility::GetColor(o, "_Rim").r);
    };
    const Read shown = [](const SceneObject& o) {
        return Vec3(o.IsActiveSelf(), o.GetComponent<Renderer>()->IsEnabled(), o.GetComponent<CanvasGroup>()->Alpha());
    };
    // The expected values show which part of `to` a kind uses. Move ends at world x = 4, which is
    // 4 - 10 = -6 locally; MoveZ and ScaleY take the first number, 4, while RotateX, RotateY and
    // RotateZ take the third, 6.
    const struct {
        std::string type;
        Read read;
        Vec3 end;
    } cases[] = {
        {"Move", position, {-6, 5, 6}},       {"MoveX", position, {-6, 0, 0}},
        {"MoveZ", position, {0, 0, 4}},       {"LocalMove", position, {4, 5, 6}},
        {"LocalMoveY", position, {0, 4, 0}},  {"TargetMove", position, {}},
        {"Rotate", angles, {4, 5, 6}},        {"LocalRotate", angles, {4, 5, 6}},
        {"RotateX", angles, {6, 0, 0}},       {"RotateY", angles, {0, 6, 0}},
        {"RotateZ", angles, {0, 0, 6}},       {"LocalRotateY", angles, {0, 6, 0}},
        {"LocalRotateZ", angles, {0, 0, 6}},  {"Scale", scale, {4, 5, 6}},
        {"ScaleY", scale, {1, 4, 1}},         {"204", scale, Vec3(1)},
        {"Color", looks, {0.2F, 0.4F, 1}},    {"ColorAlpha", looks, {1, 0.4F, 1}},
        {"ColorTarget", looks, {1, 1, 0.2F}}, {"CanvasGroupAlpha", shown, {1, 1, 0.4F}},
        {"ToggleActive", shown, {0, 1, 1}},   {"ToggleRenderer", shown, {1, 0, 1}},
    };
    for (const auto& c : cases) {
        TweenSession& player =
            Sessions("{type: " + c.type +
                         ", to: [4, 5, 6], toColor: '#33000066', typeTarget: _Rim, duration: 0.05, blendTime: 0}",
                     "Everything", "SpriteRenderer: {}, CanvasGroup: {}, ");
        player.Play();
        Frames(4);
        EXPECT_NEAR(glm::distance(c.read(player.Object()), c.end), 0, 1e-2F) << c.type;
    }
}

TEST_F(TweenSessionTest, BlendDelayEaseAndLoopsShapeTheWay) {
    // Each row moves x from 100 to 200 in 1 s. With a blend of 0.5 s, the tween is at 125 after
    // 0.25 s but has half its weight against the old x of 0, giving 62.5. InQuad gives 100 + 0.25
    // * 100 = 125 at half time, and the flat curve 100 + 0.1 * 100 = 110. During a delay the
    // object keeps its old x, which is 200 after an earlier play, unless fromOnAwake puts it at
    // 100 straight away.
    const struct {
        std::string settings;
        float seconds, x;
        bool replayed = false;
    } cases[] = {
        {"blendTime: 0.5", 0.25F, 62.5F},
        {"blendTime: 0.5", 0.75F, 175},
        {"blendTime: 0, delay: 0.5", 0.25F, 0},
        {"blendTime: 0, delay: 0.5, fromOnAwake: true", 0.25F, 100},
        {"blendTime: 0, delay: 0.5", 0.25F, 200, true},
        {"blendTime: 0, delay: 0.5, fromOnAwake: true", 0.25F, 100, true},
        {"easing: InQuad", 0.5F, 125},
        {"easing: 38, curve: {keys: [{value: 0.1}]}", 0.5F, 110},
        {"loopType: Clamp", 5.25F, 125},
        {"loopType: Clamp, loopCount: 2", 5.25F, 200},
        {"loopType: PingPong, loopCount: 1", 1.25F, 175},
        {"loopType: LoopOnce, loopCount: 3", 1.25F, 200},
    };
    for (const auto& c : cases) {
        TweenSession& player = Sessions("{type: LocalMoveX, from: 100, to: 200, duration: 1, " + c.settings + "}");
        if (c.replayed) {
            player.Play();
            // Long enough for the first play to reach 200, so the second starts from there.
            Seconds(2);
        }
        player.Play();
        Seconds(c.seconds);
        EXPECT_NEAR(player.Object().LocalPosition().x, c.x, 0.1F) << c.settings << (c.replayed ? ", replayed" : "");
    }
}

TEST_F(TweenSessionTest, TargetsHaveTheirOwnDelaysAndTheFirstToEndFinishesThePlay) {
    TweenSession& player =
        Sessions("{type: ScaleX, to: 2, targets: [A, B], isMultiDelay: true, delays: [0.7], delay: 0.2}");
    TweenerSession& session = *player.GetSession(7);
    CountCalls(session.OnFinished);
    // The longest target decides: A's 0.7 s delay plus the 0.5 s duration. B has no entry in
    // `delays` and falls back to 0.2 s.
    EXPECT_FLOAT_EQ(session.TotalDuration(), 1.2F);
    player.Play();
    Seconds(0.75F);
    // A has run for 0.05 of its 0.5 s, a tenth of the way to 2. B ended at 0.2 + 0.5 = 0.7 s, and
    // that alone has already finished the play.
    EXPECT_NEAR(player.Object().Find("A")->LocalScale().x, 0.2F, 1e-3F);
    EXPECT_EQ(player.Object().Find("B")->LocalScale().x, 2);
    EXPECT_EQ(calls, 1);

    player.Play();
    // The first play's tween of A would have ended 1.2 s after its start, which is 0.45 s into
    // this play and before B's new end at 0.7 s.
    Seconds(0.5F);
    EXPECT_TRUE(session.isPlaying()) << "the first play's late tween does not finish the second";
    Seconds(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenSessionTest, ReversePlayExchangesShowingAndHiding) {
    TweenSession& player = Sessions("{type: LocalMove, to: 5, targets: [A], enableStart: true}");
    SceneObject& target = *player.Object().Find("A");
    // Played backwards, the move ends at 0 and the target is hidden at the end; played forwards,
    // it is shown and moves to 5.
    player.PlayReverse();
    Seconds(1);
    EXPECT_FALSE(target.IsActive());
    EXPECT_EQ(target.LocalPosition(), Vec3(0));
    player.Play();
    Seconds(1);
    EXPECT_TRUE(target.IsActive());
    EXPECT_EQ(target.LocalPosition(), Vec3(5));
}

TEST_F(TweenSessionTest, PlayTypesOrderTheSessionsEachTime) {
    // `playing` lists the sessions running at 0.25, 0.75, 1.25 and 1.75 s, leaving out moments
    // with none. In Continue, b waits for a, and c starts with b: a until 0.5 s, b until 1 s, c
    // until 1.5 s. Reversed, c runs its 1 s first and then a and b run together. FirstOnly doesn't
    // report a finish.
    const struct {
        std::string playType;
        bool reverse;
        std::string playing;
        int finishes;
    } cases[] = {
        {"Everything", false, "abc c ", 1},
        {"Continue", false, "a bc c ", 1},
        {"Continue", true, "c c ab ", 1},
        {"FirstOnly", false, "a ", 0},
    };
    for (const auto& c : cases) {
        TweenSession& player = Sessions("{name: a}, {name: b, isContinue: true}, {name: c, duration: 1}", c.playType);
        CountCalls(player.OnFinished);
        // Played twice on the same player, as the order must not be used up or changed by the
        // first play.
        for (int play = 0; play < 2; ++play) {
            calls = 0;
            c.reverse ? player.PlayReverse() : player.Play();
            std::string playing;
            for (int step = 0; step < 4; ++step) {
                Seconds(step == 0 ? 0.25F : 0.5F);
                std::string now;
                for (const char* name : {"a", "b", "c"}) now += player.GetSession(name)->isPlaying() ? name : "";
                if (!now.empty()) playing += now + " ";
            }
            EXPECT_EQ(playing, c.playing) << c.playType;
            EXPECT_EQ(calls, c.finishes) << c.playType;
        }
    }
}

TEST_F(TweenSessionTest, ASessionThatReplaysItselfCanStillBeStopped) {
    TweenSession& player =
        Sessions("{name: a, type: ScaleX, to: 1, OnFinished: [{call: TweenSession.PlayNamed, args: [a]}]}");
    player.Play();
    // Adding a session while another plays must not disturb the running one or its replay.
    player.NewSession().name = "b";
    // The first run ends at 0.5 s and starts the next, which is half way, at scale 0.5, when the
    // player is disabled. The value then has to stay there.
    Seconds(0.75F);
    player.SetEnabled(false);
    Seconds(1);
    EXPECT_NEAR(player.Object().LocalScale().x, 0.5F, 1e-3F);
}

TEST_F(TweenSessionTest, AnActionCompletesHalfWayThroughItsLongestSession) {
    // Index 9 matches nothing here and must not keep the action from completing.
    SceneObject& object = Sessions("{duration: 1}, {duration: 2}", "Everything",
                                   "TweenSessionAction: {delay: 0.5, tweens: [{index: 9}, {index: 0}]}, ")
                              .Object();
    auto& action = object.RequireComponent<TweenSessionAction>();
    action.complete.Connect(&object, [this] { ++calls; });
    action.Play();
    // The checks at 1.4 s and 1.6 s enclose 1.5 s, the 0.5 s delay plus half of the 2 s session.
    Seconds(1.4F);
    EXPECT_EQ(calls, 0);
    Seconds(0.2F);
    EXPECT_EQ(calls, 1);
    action.PlayDirect();
    // Cancelling right after PlayDirect must also drop the completion, so the count stays at 1.
    action.Cancel();
    Seconds(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenSessionTest, TweenAlphaFadesWhenEnabledAndItsAlphaCanBeScaled) {
    // Works on a clone, so the session's settings have to survive copying and the fade has to
    // start on the copy.
    SceneObject& object =
        Build("{name: Ghost, components: {Image: {}, TweenAlpha: {session: {duration: 1.5}}}}").Clone();
    auto& fade = object.RequireComponent<TweenAlpha>();
    Seconds(0.5F);
    EXPECT_NEAR(CommonUtility::GetAlpha(object), 0.75F, 1e-3F);
    fade.session.SetAlphaScale(0.5F);
    Seconds(0.25F);
    // At 0.75 s of 1.5 s the fade is at 0.5, which the scale of 0.5 turns into 0.25.
    EXPECT_NEAR(CommonUtility::GetAlpha(object), 0.25F, 1e-3F);
    // Removing the component stops the fade and leaves the alpha where it was.
    fade.Destroy();
    Seconds(1);
    EXPECT_NEAR(CommonUtility::GetAlpha(object), 0.25F, 1e-3F);
}

}  // namespace

}  // namespace Vorn
