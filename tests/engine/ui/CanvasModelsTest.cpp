#include <gmock/gmock.h>

#include "engine/render/Rendering.h"
#include "engine/render/model/SkinnedMeshRenderer.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace Vorn {
namespace {

constexpr Pixel White{255, 255, 255, 255};
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};

/// A flat square a metre wide, standing on its object or on its one bone.
std::shared_ptr<const Mesh> Square(Pixel color) {
    auto mesh = std::make_shared<Mesh>();
    for (const Vec2& corner : {Vec2(-0.5F, 0), Vec2(0.5F, 0), Vec2(0.5F, 1), Vec2(-0.5F, 1)}) {
        mesh->vertices.push_back({.position = Vec3(corner, 0),
                                  .normal = {0, 0, -1},
                                  .color = Vec4(color.r, color.g, color.b, color.a) / 255.0F});
    }
    mesh->indices = {0, 1, 2, 0, 2, 3};
    mesh->sections.push_back({.indexCount = 6, .unlit = true, .doubleSided = true});
    mesh->joints.push_back({.bone = 0, .inverseBind = Mat4(1), .center = {0, 0.5F, 0}, .extent = {0.5F, 0.5F, 0}});
    mesh->boneNames = {"Bone"};
    return mesh;
}

/// A doll in the middle of the screen, a hundred pixels to a metre, with places for meshes at Left (x -100), Right
/// (x 100) and High (y 200), from which it is two steps down. A square's middle is 50 pixels above its place.
class CanvasModelsTest : public UiTest {
protected:
    CanvasModelsTest() {
        Show(R"( [{name: Doll, scale: 100, components: {ModelGroup: {}}, children: [{name: Hips, position: [0, -1, 0],
            children: [{name: Left, position: [-1, 1, 0]}, {name: Right, position: [1, 1, 0]},
                       {name: High, position: [0, 3, 0]}]}]}])");
    }

    static MeshRenderer& Put(std::string_view on, Pixel color) {
        MeshRenderer& renderer = Named(on).AddComponent<MeshRenderer>();
        renderer.SetMesh(Square(color));
        return renderer;
    }
    /// The pixels at the middles of the squares on Left, Right and High.
    static std::vector<Pixel> Shown() {
        const Bitmap picture = Rendering::CaptureScreen();
        std::vector<Pixel> pixels;
        for (const Int2& at : {Int2(-100, 50), Int2(100, 50), Int2(0, 250)}) {
            pixels.push_back(picture.At(picture.Width() / 2 + at.x, picture.Height() / 2 - at.y));
        }
        return pixels;
    }
};

TEST_F(CanvasModelsTest, AGroupShowsWhatChangesBelowItOnceItHasBeenDrawn) {
    MeshRenderer& left = Put("Left", Red);
    EXPECT_THAT(Shown(), testing::ElementsAre(Red, White, White));
    MeshRenderer& right = Put("Right", Blue);
    EXPECT_THAT(Shown(), testing::ElementsAre(Red, Blue, White));

    left.SetEnabled(false);
    right.Object().SetActive(false);
    EXPECT_THAT(Shown(), testing::ElementsAre(White, White, White));
    left.SetEnabled(true);
    right.Object().SetActive(true);
    right.Destroy();
    Frames();
    EXPECT_THAT(Shown(), testing::ElementsAre(Red, White, White));

    // A mesh that comes in from outside joins the group, and a skinned one stands on whichever bone it has now, or on
    // its own object once that bone is gone.
    SceneObject& stray = Build("name: Stray", &Named("Canvas"));
    stray.AddComponent<MeshRenderer>().SetMesh(Square(Blue));
    stray.SetParent(&Named("High"));
    EXPECT_THAT(Shown(), testing::ElementsAre(Red, White, Blue));
    stray.Destroy();
    auto& skin = Build("name: Skin", &Named("Doll")).AddComponent<SkinnedMeshRenderer>();
    skin.SetMesh(Square(Blue));
    skin.SetBones({&Named("High")});
    EXPECT_THAT(Shown(), testing::ElementsAre(Red, White, Blue));
    skin.SetBones({&Named("Right")});
    EXPECT_THAT(Shown(), testing::ElementsAre(Red, Blue, White));
    Named("Right").Destroy();
    Frames();
    EXPECT_THAT(Shown(), testing::ElementsAre(Red, White, White));

    // What a canvas heeds counts inside a group as anywhere else.
    Named("Left").AddComponent<CanvasGroup>().SetAlpha(0);
    EXPECT_THAT(Shown(), testing::ElementsAre(White, White, White));
}

TEST_F(CanvasModelsTest, AMeshFromTheTopLevelIsDrawnOnlyByTheCanvasThatItJoins) {
    Named("High").AddComponent<CanvasGroup>().SetAlpha(0);
    SceneObject& stray = Build("name: Stray");
    stray.AddComponent<MeshRenderer>().SetMesh(Square(Blue));
    Shown();
    stray.SetParent(&Named("High"));
    EXPECT_THAT(Shown(), testing::ElementsAre(White, White, White)) << "hidden with all that is below High";
}

TEST_F(CanvasModelsTest, AGroupMovedToAnotherCanvasTakesItsClipAndLeavesTheFirst) {
    Put("Left", Red);
    Put("High", Blue);
    EXPECT_THAT(Shown(), testing::ElementsAre(Red, White, Blue));

    Build(R"(
name: Other
components: {Canvas: {camera: /Eye, sortingOrder: 1}}
children: [{name: Window, rect: {size: [400, 200]}, components: {Mask: {}}}])");
    Named("Doll").SetParent(&Named("Window"));
    EXPECT_THAT(Shown(), testing::ElementsAre(Red, White, White));
}

}  // namespace
}  // namespace Vorn
