/*
 * Takes models from the bytes of a file to pixels on a stage and checks what a frame shows, costs
 * and keeps. The model cases edit one small glTF file as text, decode it and put it on a stand
 * whose scale turns metres into pixels, so each expected place can be worked out by hand. The
 * crowd cases drive the frame painter directly; it carries pictures from one frame to the next, so
 * their expectations depend on the frames drawn before. Others test how mesh pictures are decoded
 * and shelved, and the studio that draws beside the game.
 */
#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include "RenderTest.h"
#include "engine/core/HeapBytes.h"
#include "engine/image/Png.h"
#include "engine/render/model/Animation.h"
#include "engine/render/model/ModelGroup.h"
#include "engine/render/model/ModelInstance.h"
#include "engine/render/model/ModelStudio.h"
#include "engine/render/model/PictureShelf.h"
#include "engine/render/model/SkinnedMeshRenderer.h"
#include "engine/render/paint/FramePainter.h"
#include "engine/render/sprite/SpriteRenderer.h"

namespace Vorn {
namespace {

constexpr Rect Everything{0, 0, 64, 64};

using Edits = std::vector<std::pair<std::string, std::string>>;

// A red card, a metre square, that stands on the bone Arm half a metre in front of it. In one second the clip slides
// Arm two metres to the right.
constexpr const char* CardJson = R"({"asset": {"version": "2.0"},
"nodes": [{"name": "Root", "children": [1]}, {"name": "Arm"}, {"name": "Card", "mesh": 0, "skin": 0}],
"skins": [{"joints": [0, 1]}],
"meshes": [{"primitives": [{"attributes": {"POSITION": 0, "JOINTS_0": 1}, "indices": 2, "material": 0}]}],
"materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}, "extensions": {"KHR_materials_unlit": {}}}],
"animations": [{"name": "slide", "samplers": [{"input": 3, "output": 4}],
                "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]}],
"accessors": [{"bufferView": 0, "componentType": 5126, "count": 4, "type": "VEC3"},
              {"bufferView": 0, "byteOffset": 80, "componentType": 5121, "count": 4, "type": "VEC4"},
              {"bufferView": 0, "byteOffset": 96, "componentType": 5121, "count": 6, "type": "SCALAR"},
              {"bufferView": 0, "byteOffset": 48, "componentType": 5126, "count": 2, "type": "SCALAR"},
              {"bufferView": 0, "byteOffset": 56, "componentType": 5126, "count": 2, "type": "VEC3"}],
"bufferViews": [{"buffer": 0, "byteLength": 104}], "buffers": [{"byteLength": 104}]})";

// The buffer that CardJson cuts up by byte offset: positions take the first 48 bytes, times start
// at 48, the slide at 56, joints at 80 and indices at 96, which makes 104 in all. The order and
// sizes of these fields must stay in step with those offsets.
constexpr struct {
    float positions[12] = {-0.5, 0, 0.5, 0.5, 0, 0.5, 0.5, 1, 0.5, -0.5, 1, 0.5};
    float times[2] = {0, 1};
    float slide[6] = {0, 0, 0, 2, 0, 0};
    // Each vertex names joint 1 first, and the skin lists nodes 0 and 1, so all four corners move
    // with Arm.
    std::uint8_t joints[16] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    std::uint8_t indices[8] = {0, 1, 2, 0, 2, 3};
} CardBuffer;

// Packs the JSON and CardBuffer into a binary glTF file. Each edit replaces the first match only,
// in the text as the earlier edits left it. Text that isn't found makes replace throw
// std::out_of_range, so an edit that no longer fits CardJson can't pass unnoticed.
std::string CardFile(const Edits& edits = {}) {
    std::string json = CardJson;
    for (const auto& [from, to] : edits) json.replace(json.find(from), from.size(), to);
    // A chunk must end on a multiple of four. The unsigned negation wraps, so 1001 bytes get 3
    // spaces and 1000 get none.
    json.append(-json.size() % 4, ' ');
    const auto word = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    const std::string chunks = word(json.size()) + "JSON" + json + word(sizeof CardBuffer) + word(0x4E4942) +
                               std::string(reinterpret_cast<const char*>(&CardBuffer), sizeof CardBuffer);
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

Asset<Model> Card(const Edits& edits = {}) { return Model::Decode({"card.glb", CardFile(edits)}); }

const Edits::value_type MakeGreen{"[1, 0, 0, 1]", "[0, 1, 0, 1]"};
// The file's +z points to the viewer, so the card, half a metre in front of its bone, ends up at
// -2.5.
const Edits::value_type MoveBack{R"("name": "Root")", R"("name": "Root", "translation": [0, 0, -3])"};

class ModelTest : public RenderTest {
protected:
    /// Sixteen pixels to a metre, with the feet at (16, 8).
    static SceneObject& Stand(Vec3 scale = Vec3(16)) {
        SceneObject& stand = SceneObject::Create("Stand");
        stand.SetLocalPosition({16, 8, 0});
        stand.SetLocalScale(scale);
        return stand;
    }

    /// A card on a stand that is a group of its own.
    struct CrowdCard {
        // These pointers own nothing and hold only until the stand is destroyed, as the rest hangs
        // below it.
        SceneObject* stand;
        const ModelGroup* group;
        SceneObject* card;
        const MeshRenderer* renderer;
        SceneObject* arm;
    };
    /// Two of them, one beside the other: each is 16 pixels wide, at x = 4 and 28, and stands on the ground at y = 8.
    static std::vector<CrowdCard> Crowd() {
        std::vector<CrowdCard> crowd;
        for (const float x : {12.0F, 36.0F}) {
            SceneObject& stand = Stand();
            stand.SetLocalPosition({x, 8, 0});
            const auto& group = stand.AddComponent<ModelGroup>();
            SceneObject& card = Card()->Instantiate(&stand);
            crowd.push_back(
                {&stand, &group, &card, card.GetComponentsInChildren<MeshRenderer>().front(), card.Find("Root/Arm")});
        }
        return crowd;
    }
    /// A live frame in which any group may show its last picture, and its fingerprint.
    static std::pair<Bitmap, std::uint64_t> CrowdFrame(const std::function<void(FramePainter&)>& draw) {
        FramePainter& painter = FramePainter::Instance();
        const RenderTarget target(Gpu::Instance(), {64, 64});
        painter.BeginFrame(target.Whole(), {SpriteCache::Patience::Wait, {.samples = 1e6F, .heldTriangles = 0}});
        painter.BeginView({0, 0, 64, 64});
        draw(painter);
        painter.EndView();
        painter.EndFrame();
        return {target.Read(), painter.FrameFingerprint()};
    }
};

// The red card lies nearer than the green one, so it must win in either order of creation. A depth
// scale of nought flattens both onto one plane, and a mirrored width reverses the winding of their
// triangles.
TEST_F(ModelTest, DepthCountsWithinAGroupWhateverItsScaleButNeverBetweenGroups) {
    for (const Vec3& scale : {Vec3(16), Vec3(16, 16, 0), Vec3(-16, 16, 0), Vec3(-16, 16, 1)}) {
        for (const bool farFirst : {false, true}) {
            SceneObject& stand = Stand(scale);
            stand.AddComponent<ModelGroup>();
            if (farFirst) Card({MakeGreen, MoveBack})->Instantiate(&stand);
            Card()->Instantiate(&stand);
            if (!farFirst) Card({MakeGreen, MoveBack})->Instantiate(&stand);
            EXPECT_EQ(At(Capture(), 16, 16), Red);
            stand.Destroy();
        }
    }
    Card()->Instantiate(&Stand());
    auto& far = *Card({MakeGreen, MoveBack})->Instantiate(&Stand()).GetComponentsInChildren<MeshRenderer>().front();
    far.SetSortingOrder(1);
    EXPECT_EQ(At(Capture(), 16, 16), Green);
    far.GetMaterial().SetMainColor({1, 1, 1, 0.5F});
    EXPECT_THAT(At(Capture(), 16, 16), IsAbout(Pixel{128, 128, 0, 255}));
}

TEST_F(ModelTest, TheWindowsFingerprintFollowsAModelsPlaceAndColour) {
    SceneObject& stand = Stand();
    auto& card = *Card()->Instantiate(&stand).GetComponentsInChildren<MeshRenderer>().front();
    const auto print = [] { return Rendering::WindowFingerprint({0, 0, 64, 64}); };
    const std::uint64_t still = print();
    EXPECT_EQ(print(), still);
    stand.SetLocalPosition({16.1F, 8, 0});
    const std::uint64_t moved = print();
    EXPECT_NE(moved, still);
    card.GetMaterial().SetMainColor({1, 1, 1, 0.5F});
    EXPECT_NE(print(), moved);
}

// Follows two cards through six frames. The first frame draws both; after that the turn to rest
// goes to the first card in frames two, four and six and to the second in three and five. A frame
// added or taken out would shift the turns and with them the expectations that follow.
TEST_F(ModelTest, ACrowdsGroupsTakeTurnsAndTheOneLeftOutShowsItsLastPoseWhereverItSlides) {
    using Reds = std::vector<bool>;
    const auto redAt = [](const Bitmap& screen, std::initializer_list<int> xs) {
        Reds red;
        for (const int x : xs) red.push_back(At(screen, x, 16) == Red);
        return red;
    };
    // A canvas hands a group over whole, and is spared posing the one left out; elsewhere its meshes come one by one.
    for (const bool whole : {false, true}) {
        SCOPED_TRACE(whole ? "whole groups" : "mesh by mesh");
        std::vector<CrowdCard> crowd = Crowd();
        const auto frame = [&] {
            return CrowdFrame([&](FramePainter& painter) {
                for (const CrowdCard& card : crowd) {
                    if (whole) {
                        painter.Draw(*card.group);
                    } else {
                        painter.Draw(*card.renderer);
                    }
                }
            });
        };

        EXPECT_EQ(redAt(frame().first, {10, 30, 50}), Reds({true, true, false})) << "both drawn, at 4 and at 28";
        for (const CrowdCard& card : crowd) card.arm->SetLocalPosition({0.5F, 0, 0});  // 8 pixels to the right.
        // Drawn anew, the cards would span 12 to 28 and 36 to 52. Red at 10 means that the first
        // still shows its old 4 to 20, and red at 50 that the second has moved.
        const auto [second, secondPrint] = frame();
        EXPECT_EQ(redAt(second, {10, 24, 50}), Reds({true, false, true})) << "the first in its old pose";
        const auto [third, thirdPrint] = frame();
        EXPECT_EQ(redAt(third, {10, 24, 50}), Reds({false, true, true})) << "the first anew, the second as it was";
        EXPECT_NE(thirdPrint, secondPrint) << "a window that skipped this frame would keep the old pose";
        EXPECT_EQ(frame().second, thirdPrint) << "with both up to date, nothing changes";

        for (const CrowdCard& card : crowd) card.stand->SetLocalPosition(card.stand->LocalPosition() + Vec3(4, 0, 0));
        EXPECT_EQ(redAt(frame().first, {14, 30, 54}), Reds({false, true, true})) << "the second slides as drawn";
        // The first one's turn to rest comes, but mirrored it must be drawn anew.
        crowd[0].stand->SetLocalScale({-16, 16, 16});
        // The stand is at 16 and the arm 8 pixels along a mirrored axis, so the card's middle is
        // at 8 and it spans 0 to 16. The old picture would be red at 24 instead.
        EXPECT_EQ(redAt(frame().first, {6, 24}), Reds({true, false}));

        for (const CrowdCard& card : crowd) card.stand->Destroy();
        // The entries point to objects just destroyed, and the frame below walks this list.
        crowd.clear();
        frame();  // Showing nothing, it holds nothing for the next.
    }
}

TEST_F(ModelTest, ACrowdsGroupThatShowsItsLastPictureIsPosedOnlyWhenItIsDrawnAgain) {
    const std::vector<CrowdCard> crowd = Crowd();
    for (const CrowdCard& card : crowd) {
        card.card->RequireComponent<Animation>().SetSpeed(0.25F / FrameSeconds);  // Half a metre, 8 pixels, a frame.
    }
    const auto frame = [&] {
        return CrowdFrame([&](FramePainter& painter) {
                   for (const CrowdCard& card : crowd) painter.Draw(*card.group);
               })
            .first;
    };
    const auto armsAt = [&] { return std::vector{crowd[0].arm->LocalPosition().x, crowd[1].arm->LocalPosition().x}; };
    using Xs = std::vector<float>;

    frame();
    Frames();
    EXPECT_EQ(armsAt(), Xs({0, 0})) << "either may show this picture next, so neither is posed yet";
    const Bitmap second = frame();
    // Drawing the second group is what posed it, within the frame. The first keeps 0 although its
    // clock has moved on.
    EXPECT_EQ(armsAt(), Xs({0, 0.5F})) << "the first shows its picture, the second is drawn as its clock says";
    EXPECT_EQ(At(second, 10, 16), Red);
    EXPECT_EQ(At(second, 30, 16), Nothing);
    EXPECT_EQ(At(second, 50, 16), Red);

    Frames();
    // Having rested, the first must be drawn next, so it is posed already and makes up both steps:
    // 2 x 0.5 = 1. The second may rest now and waits.
    EXPECT_EQ(armsAt(), Xs({1, 0.5F}));
    // A keepsake draws every pose as it is now, the one that waited too.
    const Bitmap keepsake = Capture();
    // Both clocks have run for two steps, and a metre to the right the cards span 20 to 36 and 44
    // to 60.
    EXPECT_EQ(armsAt(), Xs({1, 1}));
    EXPECT_EQ(At(keepsake, 10, 16), Nothing);
    EXPECT_EQ(At(keepsake, 28, 16), Red);
    EXPECT_EQ(At(keepsake, 52, 16), Red);
}

TEST_F(ModelTest, AFramesLoadIsItsQuadsWithinTheirClipsAndTheTrianglesInSightWhetherDrawnOrHeld) {
    std::vector<CrowdCard> crowd = Crowd();
    const auto frame = [&] {
        CrowdFrame([&](FramePainter& painter) {
            const Quad whole = Quad::Of(Everything, {1, 1, 1});
            const Quad cut = Quad::Of({16, 0, 32, 32}, {1, 0, 0});  // Half of it within the clip.
            // Its diagonals are 32 long, so it covers 32 x 32 / 2 = 512 of 4096 pixels, an eighth;
            // the box around it would be a quarter.
            const Quad diamond{{Vec2(32, 16), Vec2(16, 32), Vec2(32, 48), Vec2(48, 32)}, {}, {0, 0, 1}};
            painter.Draw(nullptr, Mat4(1), {&whole, 1});
            painter.PushClip(Mat4(1), {0, 0, 32, 64}, 0);
            painter.Draw(nullptr, Mat4(1), {&cut, 1});
            painter.PopClip();
            painter.Draw(nullptr, Mat4(1), {&diamond, 1});
            for (const CrowdCard& card : crowd) painter.Draw(*card.group);
        });
        return FramePainter::Instance().LastLoad();
    };
    // A group's picture is not among the quads: its triangles stand for it.
    const FramePainter::Load first = frame();
    // One screen for whole, an eighth for the 16 by 32 pixels of cut inside the clip, and an
    // eighth for the diamond.
    EXPECT_DOUBLE_EQ(first.screens, 1.25);
    EXPECT_EQ(first.triangles, 4U);
    EXPECT_EQ(frame().triangles, 4U) << "one of them showed its last picture";
    // Here the card spans 92 to 108, beyond the screen's 64.
    crowd[1].stand->SetLocalPosition({100, 8, 0});
    EXPECT_EQ(frame().triangles, 2U) << "the other is out of sight";
}

TEST_F(ModelTest, ALargePictureDrawsItsModelsPageByPageAndFreesThePages) {
    // Two cards that fill the screen between them, which a picture of 2048 pixels square supersamples onto a page each,
    // or one page in turn.
    for (const float x : {16.0F, 48.0F}) {
        SceneObject& stand = Stand({32, 64, 32});
        stand.SetLocalPosition({x, 0, 0});
        stand.AddComponent<ModelGroup>();
        Card(x > 32 ? Edits{MakeGreen} : Edits{})->Instantiate(&stand);
    }
    Rendering::DrawOffscreen();
    EXPECT_EQ(At(Capture(), 16, 32), Red);  // Compiles what a picture is drawn with, which is kept.
    const std::size_t before = HeapBytes();

    // Each pixel of the stage becomes 32, so a card takes 1024 columns and the samples at 512 and
    // 1536 lie in their middles.
    const Bitmap picture = Rendering::Capture({camera}, {2048, 2048});
    EXPECT_EQ(At(picture, 512, 1024), Red) << "the first card was in the picture before its page was drawn on again";
    EXPECT_EQ(At(picture, 1536, 1024), Green);
    Rendering::DrawOffscreen();
    // The driver's own threads let go of a target's memory just after they have finished with it, which on a busy
    // machine, with the sanitizers, has come more than two seconds after the frame.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Stops as soon as the heap is back within 16 MiB of its start. At the deadline it just ends,
    // and the expectation below decides.
    while (HeapBytes() >= before + (16 << 20) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_LT(HeapBytes(), before + (16 << 20)) << "its pages would stay on, unused, for the frames after it";
}

TEST_F(ModelTest, AKeptScreenRedrawsAGroupThatMovesOverWhatLiesUnderItAndLooksAsOnePaintedWhole) {
    // Brings the kept picture up to date, then compares it with one painted from nothing. A place
    // that was left stale or blended twice would show as a difference.
    const auto expectKeptAsPaintedWhole = [] {
        Rendering::DrawOffscreen();
        EXPECT_TRUE(Rendering::OffscreenPicture() == Rendering::PaintedWhole());
    };
    // A picture under the models and a see-through one over them, a hundred canvas units to a world unit.
    const auto card = [](Color color, int order) -> SpriteRenderer& {
        auto& renderer = SceneObject::Create("Card").AddComponent<SpriteRenderer>();
        renderer.SetSprite(Sprite::FromBitmap(Bitmap({100, 100}, Pixel{255, 255, 255, 255})));
        renderer.SetColor(color);
        renderer.SetSortingOrder(order);
        return renderer;
    };
    SpriteRenderer& ground = card({0.9F, 0.8F, 0.3F}, -1);
    ground.Object().SetLocalPosition({32, 32, 0});
    ground.Object().SetLocalScale(Vec3(64));
    SpriteRenderer& veil = card({0.2F, 0.2F, 0.9F, 0.5F}, 1);
    veil.Object().SetLocalPosition({40, 20, 0});
    veil.Object().SetLocalScale(Vec3(20));

    SceneObject& still = Stand();
    still.AddComponent<ModelGroup>();
    Card({MakeGreen})->Instantiate(&still);
    // At half the size it starts at 12 to 20, over the still card's 8 to 24, so its first move
    // must bring the green back.
    SceneObject& moving = Stand(Vec3(8));
    moving.AddComponent<ModelGroup>();
    Card()->Instantiate(&moving);
    expectKeptAsPaintedWhole();
    for (const float x : {0.4F, 5.0F, 30.0F, 44.0F}) {
        moving.SetLocalPosition({x, 40, 0});
        expectKeptAsPaintedWhole();
    }
    EXPECT_FALSE(Rendering::DrawOffscreen());
    ground.SetColor({0.3F, 0.8F, 0.9F});
    expectKeptAsPaintedWhole();
    veil.Object().SetLocalPosition({20, 30, 0});
    expectKeptAsPaintedWhole();
}

TEST_F(ModelTest, ABlendedPatchLiesOverOpaquePartsThatComeAfterIt) {
    SceneObject& stand = Stand();
    stand.AddComponent<ModelGroup>();
    // The matched text includes the brace that closes the colour's object, so alphaMode lands
    // beside that object in the material. The patch is nearer and made first: if it were drawn
    // first and wrote its depth, the green card would be lost behind it.
    Card({{"[1, 0, 0, 1]}", R"([1, 0, 0, 0.5]}, "alphaMode": "BLEND")"}})->Instantiate(&stand);
    Card({MakeGreen, MoveBack})->Instantiate(&stand);
    EXPECT_THAT(At(Capture(), 16, 16), IsAbout(Pixel{128, 128, 0, 255}));
}

TEST_F(ModelTest, APartFollowsAnotherSkeletonByNameAndSoDoesItsClone) {
    WriteResource("Card.glb", CardFile());
    WriteResource("Skeleton.glb", CardFile({{R"(, "mesh": 0, "skin": 0)", ""}}));
    SceneObject& doll =
        Build("{name: Doll, components: {Animation: {clip: Card}, ModelInstance: {model: Skeleton, parts: [Card]}}}",
              &Stand());
    // The clip lasts one second and starts over, so 1.5 seconds leave it halfway: one metre, which
    // takes the card from 16 to 32.
    Seconds(1.5F);
    EXPECT_EQ(At(Capture(), 16, 16), Nothing);
    EXPECT_EQ(At(Capture(), 32, 16), Red);

    SceneObject& clone = doll.Clone(doll.Parent());
    EXPECT_EQ(clone.Children().size(), doll.Children().size());
    doll.Destroy();
    // The clone's clip starts from its beginning, so 0.75 seconds make 1.5 metres and the card
    // spans 32 to 48. Carrying on from the doll's time would put it at 16 to 32, short of 44.
    Seconds(0.75F);
    EXPECT_EQ(At(Capture(), 44, 16), Red);

    clone.Find("Root/Arm")->Destroy();
    Frames();
    EXPECT_EQ(At(Capture(), 16, 16), Red) << "without its bone a part stays as it was modelled";
}

TEST_F(ModelTest, ABoneThatTheNextClipLeavesAloneReturnsToRest) {
    SceneObject& card = Card()->Instantiate();
    auto& animation = card.RequireComponent<Animation>();
    animation.SetSpeed(2);
    Seconds(0.25F);
    EXPECT_NEAR(card.Find("Root/Arm")->LocalPosition().x, 1, 1e-3);

    // The same slide aimed at node 0, so walk moves Root and has no channel for Arm.
    animation.AddClip(Card({{R"("node": 1)", R"("node": 0)"}})->clip, "walk");
    EXPECT_FALSE(animation.Play("run"));
    EXPECT_EQ(animation.CurrentState(), "slide");
    EXPECT_TRUE(animation.Play("walk"));
    Seconds(0.25F);
    // Exactly nought: the arm must be put back, since nothing in walk would move it from where
    // slide left it.
    EXPECT_EQ(card.Find("Root/Arm")->LocalPosition(), Vec3(0));
    EXPECT_NEAR(card.Find("Root")->LocalPosition().x, 1, 1e-3);
}

TEST_F(ModelTest, ATurnInTheFileLooksTheSameInTheEngine) {
    // A quarter turn about y takes the file's front to its right.
    SceneObject& card =
        Card({{R"("name": "Root")", R"("name": "Root", "rotation": [0, 0.7071, 0, 0.7071])"}})->Instantiate();
    // Front is +z in the file but -z here. A quaternion taken over without regard to that would
    // turn the other way and give -1.
    EXPECT_NEAR(card.Find("Root")->LocalToWorld({0, 0, -1}).x, 1, 1e-3);
}

TEST_F(ModelTest, ADamagedFileIsAnErrorThatNamesIt) {
    // Breaks the file's references one at a time. Some breaks are less plain than others: with
    // three positions, index 3 points past the end; at offset 10 the indices are read out of the
    // floats, where byte 11 is 63 though there are only four vertices; and children [1, 0] makes
    // Root its own child.
    const Edits damages = {
        {R"("count": 4)", R"("count": 400)"},
        {R"("count": 4)", R"("count": 3)"},
        {R"("byteOffset": 96)", R"("byteOffset": 10)"},
        {R"("buffer": 0, "byteLength": 104)", R"("buffer": 0, "byteOffset": 8, "byteLength": 104)"},
        {R"("joints": [0, 1])", R"("joints": [0])"},
        {R"("joints": [0, 1])", R"("joints": [0, 9])"},
        {R"("POSITION": 0)", R"("POSITION": 99999999)"},
        {R"({"bufferView": 0,)", R"({"bufferView": 99999999,)"},
        {R"("indices": 2)", R"("indices": 99)"},
        {R"("material": 0)", R"("material": 9)"},
        {R"("children": [1])", R"("children": [1, 0])"},
        {R"("children": [1])", R"("children": [1, 1])"},
        {R"("output": 4)", R"("output": 0)"},
        {R"("buffers": [{)", R"("buffers": [{"uri": "elsewhere.bin", )"},
    };
    for (const auto& damage : damages) {
        EXPECT_THAT([&] { Card({damage}); }, testing::ThrowsMessage<DataError>(testing::StartsWith("card.glb: ")))
            << damage.second;
    }

    const std::string whole = CardFile();
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // The header states the full length, so a file cut at any point, even to nothing, must be
        // refused.
        EXPECT_THROW(Model::Decode({"card.glb", whole.substr(0, i)}), DataError);
        // A 9 often leaves the JSON readable with another number in it, while 0xFF is never valid
        // in UTF-8 and makes lengths huge.
        for (const char byte : {'9', '\xFF'}) {
            try {
                Model::Decode({"card.glb", std::string(whole).replace(i, 1, 1, byte)});
            } catch (const DataError&) {
                // Either outcome will do; a crash or another exception will not.
            }
        }
    }
}

TEST_F(ModelTest, AMeshPictureIsItsPremultipliedMipmapsEachTimeAndOneDamagedPastItsHeaderIsWhite) {
    const std::string png = Png::Encode(Bitmap({5, 3}, {255, 0, 0, 128}));
    const MeshPicture picture(png, "a.png");
    const std::vector<Bitmap> levels = picture.TakeLevels();
    // Each level halves the last, rounded down but never below one: 5 by 3, 2 by 1, 1 by 1.
    ASSERT_EQ(levels.size(), 3U);
    EXPECT_EQ(levels[1].Size(), Int2(2, 1));
    EXPECT_EQ(levels[2].Size(), Int2(1, 1));
    EXPECT_EQ(levels[0].At(4, 2), (Pixel{128, 0, 0, 128}));
    EXPECT_EQ(picture.TakeLevels(), levels);  // Nothing was kept of the first, so this is decoded anew.

    // Twenty bytes of a PNG end inside its header, after the width, and the constructor itself
    // refuses that. The cut below spares the header, so the picture is made and its damage shows
    // only as white pixels and a logged error.
    EXPECT_THROW(MeshPicture(png.substr(0, 20), "cut.png"), DataError);
    const MeshPicture damaged(png.substr(0, png.size() - 20), "damaged.png");
    for (int take = 0; take < 2; ++take) EXPECT_EQ(damaged.TakeLevels().front().At(0, 0), (Pixel{255, 255, 255, 255}));
    EXPECT_TRUE(log.TakeError("damaged.png"));  // Once: the fixture fails on a second.
}

TEST_F(ModelTest, MeshPicturesOutnumberingThePoolAreEachTheirOwnWhetherReadTwiceAtOnceOrDroppedUnread) {
    constexpr int Kinds = 5;
    std::vector<std::string> files;
    // Width and red both follow the kind, so a picture that got another's levels fails on its size
    // as well as its colour.
    for (int i = 0; i < Kinds; ++i) {
        files.push_back(Png::Encode(Bitmap({200 + i, 100}, {static_cast<std::uint8_t>(50 * i), 0, 0, 255})));
    }
    std::vector<std::unique_ptr<MeshPicture>> pictures;
    for (int i = 0; i < 60; ++i) pictures.push_back(std::make_unique<MeshPicture>(files[i % Kinds], "p.png"));
    // Most are still queued: those dropped now must leave the queue, and those read now are made by their reader.
    for (int i = 0; i < std::ssize(pictures); i += 3) pictures[i].reset();
    const auto readAll = [&pictures] {
        for (int i = 0; i < std::ssize(pictures); ++i) {
            if (!pictures[i]) continue;
            const Bitmap largest = pictures[i]->TakeLevels().front();
            EXPECT_EQ(largest.Size(), Int2(200 + i % Kinds, 100));
            EXPECT_EQ(largest.At(7, 7), (Pixel{static_cast<std::uint8_t>(50 * (i % Kinds)), 0, 0, 255}));
        }
    };
    // Declared after the pictures, the thread is joined before they are destroyed at the end of
    // the test.
    std::jthread other(readAll);
    readAll();
}

TEST_F(ModelTest, PicturesMadeAheadOfTheirDrawingAreKeptWithinABudgetAndThoseDroppedAreDecodedAgain) {
    const auto file = [](int side, std::uint8_t red) { return Png::Encode(Bitmap({side, side}, {red, 0, 0, 255})); };
    const auto bytesOf = [](int side) { return std::size_t{4} * side * side * 4 / 3; };  // About, with the mipmaps.
    // The budget comes to 87381 + 5461 = 92842 bytes. The picture of 64 takes about 21845, so it
    // can't stay beside the one of 128.
    const auto shelf = std::make_shared<PictureShelf>(bytesOf(128) + bytesOf(32));
    const auto await = [&shelf](std::size_t atLeast) {
        for (int wait = 0; wait < 5000 && shelf->Bytes() < atLeast; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return shelf->Bytes();
    };

    const MeshPicture first(file(64, 10), "first.png", shelf);
    const std::size_t firstBytes = await(1);
    {
        const MeshPicture unread(file(16, 30), "unread.png", shelf);
        // The levels must have reached the shelf before the scope ends, or the check after it
        // would hold without anything having been removed.
        EXPECT_GT(await(firstBytes + 1), firstBytes);
    }
    EXPECT_EQ(shelf->Bytes(), firstBytes) << "one that ends unread leaves nothing behind";

    const MeshPicture second(file(128, 20), "second.png", shelf);
    // Nine tenths of this size is far more than the first picture takes, so only the second's
    // arrival can meet it.
    EXPECT_GE(await(bytesOf(128) * 9 / 10), bytesOf(128) * 9 / 10);
    EXPECT_LE(shelf->Bytes(), bytesOf(128)) << "the first made way";
    EXPECT_EQ(first.TakeLevels().front().At(5, 5), (Pixel{10, 0, 0, 255}));
    EXPECT_EQ(second.TakeLevels().front().At(5, 5), (Pixel{20, 0, 0, 255}));
    EXPECT_EQ(shelf->Bytes(), 0U);
}

TEST_F(ModelTest, TheStudioFramesItsSubjectOnAnyThreadAndLeavesTheGameItsContext) {
    Card()->Instantiate(&Stand());
    const Bitmap before = Capture();
    {
        ModelStudio studio;
        ModelStudio::Shot shot{.skeleton = Card(), .clip = Card()->clip, .time = 0.5F, .size = {40, 20}, .margin = 0};
        const Bitmap framed = studio.Render(shot);
        // By now the clip has moved the card a metre, yet it is in the middle: with no frame
        // given, the view is fitted to the posed card. It fills the height of 20 and leaves 10
        // columns free on either side.
        EXPECT_EQ(framed.Cropped({10, 0}, {20, 20}), Bitmap({20, 20}, Red));
        EXPECT_EQ(framed.At(9, 10), Nothing);

        shot.frame = Rect{-0.5F, 0, 2, 1};
        const Bitmap fixed = std::async(std::launch::async, [&] { return studio.Render(shot); }).get();
        // The frame shows -0.5 to 1.5 at 20 pixels a metre, and the card begins at 0.5, so its
        // first column is (0.5 + 0.5) x 20 = 20.
        EXPECT_EQ(fixed.At(19, 10), Nothing);
        EXPECT_EQ(fixed.At(20, 10), Red);
    }
    EXPECT_EQ(Capture(), before);
}

}  // namespace
}  // namespace Vorn
