#include <chrono>
#include <thread>

#include "RenderTest.h"
#include "engine/core/HeapBytes.h"
#include "engine/image/Png.h"
#include "engine/render/gpu/Gpu.h"
#include "engine/render/gpu/RenderTarget.h"
#include "engine/render/model/ModelStudio.h"
#include "engine/render/paint/ToonShader.h"

namespace Vorn {
namespace {

constexpr int Side = 512;  // A picture of a megabyte, which the heap shows plainly.
constexpr std::size_t PictureBytes = std::size_t{Side} * Side * sizeof(Pixel) * 4 / 3;  // With its mipmaps.

/// A square a unit wide, flat and unlit, that shows its picture as it is.
std::shared_ptr<Mesh> Square(Pixel left, Pixel right) {
    Bitmap picture({Side, Side}, left);
    for (int y = 0; y < Side; ++y) {
        for (int x = Side / 2; x < Side; ++x) picture.At(x, y) = right;
    }
    auto mesh = std::make_shared<Mesh>();
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        mesh->vertices.push_back({.position = Vec3(corner, 0), .uv = {corner.x, 1 - corner.y}});
    }
    mesh->indices = {0, 1, 2, 0, 2, 3};
    mesh->sections = {{.indexCount = 6,
                       .picture = std::make_shared<MeshPicture>(Png::Encode(picture), "square.png"),
                       .unlit = true,
                       .doubleSided = true}};
    mesh->joints = {{.center = {0.5F, 0.5F, 0}, .extent = {0.5F, 0.5F, 0}}};
    return mesh;
}

class MeshUploadsTest : public RenderTest {
protected:
    /// One frame of the shader's, which shows those meshes over one another.
    static Bitmap Frame(ToonShader& shader, std::initializer_list<std::shared_ptr<Mesh>> meshes) {
        MeshLayer layer;
        for (const auto& mesh : meshes) layer.Add(mesh, Color::White(), Mat4(1), [](int) { return nullptr; });
        const RenderTarget target(Gpu::Instance(), {32, 32}, RenderTarget::Depth::With);
        target.Whole().ClearFramebuffer(Color::Clear());
        shader.Draw(layer, {0, 0, 1, 1}, target.Whole(), ToonShader::Outline::Rim);
        shader.EndFrame();
        return target.Read();
    }
};

TEST_F(MeshUploadsTest, AMeshsPictureOnceDrawnLivesOnlyInItsTexture) {
    ToonShader shader(Gpu::Instance());
    const auto earlier = Square(Red, Red);
    Frame(shader, {earlier});  // So that the shader's own needs are met beforehand.
    const std::size_t before = HeapBytes();
    const auto square = Square(Red, Blue);
    // Until the pool has made the mipmaps, which is how it mostly goes in the game.
    for (int wait = 0; wait < 5000 && HeapBytes() < before + PictureBytes; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const Bitmap drawn = Frame(shader, {square});
    EXPECT_EQ(At(drawn, 4, 16), Red);
    EXPECT_EQ(At(drawn, 28, 16), Blue);
    // The driver keeps the texture in the heap: as much again would be a copy of the mipmaps beside it.
    EXPECT_LT(HeapBytes() - before, PictureBytes * 3 / 2);
    EXPECT_GE(shader.Uploads().Bytes(), PictureBytes);
}

TEST_F(MeshUploadsTest, BeyondTheBudgetTheMeshesDrawnLongestAgoGiveTheirMemoryBackAndComeBackTheSame) {
    ToonShader shader(Gpu::Instance(), PictureBytes * 3 / 2);
    const auto first = Square(Red, Blue);
    const auto second = Square(Green, Green);
    const Bitmap firstDrawn = Frame(shader, {first});
    const std::size_t withFirst = HeapBytes();

    // A crowd draws its groups in turn, so what was drawn a frame or two ago stays, however far over the budget.
    for (std::uint64_t frame = 1; frame < MeshUploads::KeptFrames; ++frame) {
        Frame(shader, {second});
        EXPECT_TRUE(shader.Uploads().Holds(*first)) << frame;
    }
    Frame(shader, {second});
    EXPECT_FALSE(shader.Uploads().Holds(*first));
    EXPECT_TRUE(shader.Uploads().Holds(*second));
    EXPECT_LE(shader.Uploads().Bytes(), PictureBytes * 3 / 2);
    EXPECT_LT(HeapBytes(), withFirst + PictureBytes / 2) << "the first one's texture went as the second's came";

    EXPECT_EQ(Frame(shader, {first}), firstDrawn);
    EXPECT_TRUE(shader.Uploads().Holds(*first));

    // Within the budget, a mesh stays until it ends.
    ToonShader roomy(Gpu::Instance());
    auto ending = Square(Red, Red);
    Frame(roomy, {ending, first});
    const std::size_t both = roomy.Uploads().Bytes();
    ending.reset();
    Frame(roomy, {first});
    EXPECT_EQ(roomy.Uploads().Bytes(), both / 2);
}

TEST_F(MeshUploadsTest, TheStudioDecodesAPictureOfItsOwnThatTheGameHasTakenForItsTexture) {
    const auto model = std::make_shared<Model>(Model{.name = "square", .nodes = {{.name = "Square"}}});
    model->nodes.front().mesh = Square(Red, Blue);
    SceneObject& stand = SceneObject::Create("Stand");
    stand.SetLocalPosition({16, 8, 0});
    stand.SetLocalScale(Vec3(16));
    model->Instantiate(&stand);
    const Bitmap game = Capture();
    EXPECT_EQ(At(game, 18, 16), Red);
    EXPECT_EQ(At(game, 30, 16), Blue);

    ModelStudio studio;
    const Bitmap shot = studio.Render({.skeleton = model, .size = {32, 32}, .frame = Rect{0, 0, 1, 1}});
    EXPECT_EQ(shot.At(4, 16), Red);
    EXPECT_EQ(shot.At(28, 16), Blue);
}

}  // namespace
}  // namespace Vorn
