/*
 * Paints small scenes on a stage of 64 by 64 pixels and checks single pixels where the sum of
 * tint, alpha, clip and order is easy to work out. A sketch component passes the painter on to a
 * function that the case supplies, and capturing or fingerprinting the stage is what runs it.
 * Other cases go below the painter to the sprite cache, the layer pages and the decoder. Where
 * other threads do the work, a case polls with a deadline or keeps the pool's only thread busy.
 */
#include <functional>
#include <future>
#include <optional>

#include "RenderTest.h"
#include "engine/image/Png.h"
#include "engine/render/Painter.h"
#include "engine/render/gpu/Gpu.h"
#include "engine/render/paint/LayerPages.h"
#include "engine/render/sprite/ParticleSystem.h"
#include "engine/render/sprite/SpriteCache.h"

namespace Vorn {
namespace {

constexpr Rect Everything{0, 0, 64, 64};

// Runs whatever function a test gives it and records the sizes it is fitted to. The function must
// be set before the first draw, as calling an empty std::function throws.
class Sketch : public Drawable {
public:
    bool DrawsDescendants() const override { return hosts; }
    void FitTo(const Camera&, Int2 size) override { fitted.push_back(size); }
    void Draw(Painter& painter) override { paint(painter); }

    std::function<void(Painter&)> paint;
    std::vector<Int2> fitted;
    bool hosts = false;
};

void Fill(Painter& painter, Rect rect, Color color, const Sprite* sprite = nullptr) {
    const Quad quad = Quad::Of(rect, color);
    painter.Draw(sprite, Mat4(1), {&quad, 1});
}

class PaintingTest : public RenderTest {
protected:
    static Sketch& Paint(std::function<void(Painter&)> paint, SceneObject* parent = nullptr) {
        auto& sketch = SceneObject::Create("Sketch", parent).AddComponent<Sketch>();
        sketch.paint = std::move(paint);
        return sketch;
    }
    static Sketch& Paint(Rect rect, Color color, const Asset<Sprite>& sprite = nullptr) {
        // Captures by value, so the sketch holds the sprite for as long as it may draw it.
        return Paint([=](Painter& painter) { Fill(painter, rect, color, sprite.get()); });
    }

    Asset<Sprite> PlayerPicture(const std::string& name, Pixel color) const {
        return Sprite::FromFile(folder.Write(name, Png::Encode(Bitmap({512, 512}, color))));
    }
};

TEST_F(PaintingTest, CamerasDrawByDepthAndTheirLayersBySortingLayerThenOrder) {
    // The strips overlap from the left, so each sample has one more strip over it than the next.
    // At 8 red beats green's order of 5, because the sorting layer is compared first. Yellow shows
    // only where the camera in front drew nothing.
    Paint({0, 0, 16, 64}, {1, 0, 0}).SetSortingLayer(1);
    Paint({0, 0, 32, 64}, {0, 1, 0}).SetSortingOrder(5);
    Paint({0, 0, 48, 64}, {0, 0, 1});
    Paint(Everything, {1, 1, 0}).Object().SetLayer(1);
    camera->SetCullingMask({0b01});
    Camera& behind = AddCamera();
    behind.SetDepth(-1);
    behind.SetCullingMask({0b10});

    const Bitmap screen = Rendering::CaptureScreen();
    EXPECT_EQ(At(screen, 8, 8), Red);
    EXPECT_EQ(At(screen, 24, 8), Green);
    EXPECT_EQ(At(screen, 40, 8), Blue);
    EXPECT_EQ(At(screen, 56, 8), (Pixel{255, 255, 0, 255}));
}

TEST_F(PaintingTest, APlainMiddleIsFilledInItsTintedColourAndHidesNothingThatDiffers) {
    Bitmap picture({16, 8}, {255, 255, 0, 255});
    picture.At(2, 4) = Blue;
    const auto sprite = Sprite::FromBitmap(picture);
    // Across, this part of the picture runs from pixel 4.8 to 11.2, clear of the blue one at 2.
    // Yellow times this tint is red.
    Quad quad = Quad::Of(Everything, {1, 0, 1}, {0.3F, 0.45F}, {0.7F, 0.55F});
    Paint([&](Painter& painter) { painter.Draw(sprite.get(), Mat4(1), {&quad, 1}); });
    EXPECT_TRUE(PlainMiddle::Of(picture).Holds(quad));
    EXPECT_EQ(Rendering::Capture({camera}, {256, 256}), Bitmap({256, 256}, Red));

    // Now it starts at 3.2. Smooth sampling reaches half a pixel past the blue one, to 3.5, so
    // blue seeps in and a plain fill would be wrong.
    quad = Quad::Of(Everything, {1, 0, 1}, {0.2F, 0.45F}, {0.7F, 0.55F});
    EXPECT_NE(Rendering::Capture({camera}, {256, 256}), Bitmap({256, 256}, Red));
}

TEST_F(PaintingTest, ATransparentCaptureHasTrueAlphaAndNoFringe) {
    Paint(Everything, {0, 0, 1}).Object().SetLayer(1);
    // This camera must wipe away the blue that the first one paints, down to an alpha of nought,
    // although its background has a white colour.
    Camera& clearing = AddCamera();
    clearing.SetCullingMask({0b01});
    clearing.SetClear(CameraClear::SolidColor);
    clearing.SetBackground({1, 1, 1, 0});
    Bitmap picture({2, 2}, {0, 255, 0, 0});
    picture.At(0, 0) = picture.At(1, 0) = Red;
    Paint({0, 0, 32, 64}, {}, Sprite::FromBitmap(picture));
    for (int i = 0; i < 2; ++i) Paint({32, 0, 32, 64}, {0, 1, 0, 0.5F});

    const Bitmap captured = Rendering::Capture({camera, &clearing}, {64, 64});
    EXPECT_EQ(At(captured, 8, 60), Red);
    // Halfway between the red row and the clear one alpha is about half: (32.5 - 16) / 32 x 255 =
    // 131. The clear row's hidden green must not tint the red, as it would if colours were mixed
    // before being multiplied by alpha.
    EXPECT_THAT(At(captured, 8, 32), IsAbout(Pixel{255, 0, 0, 131}));
    EXPECT_EQ(At(captured, 8, 4), Nothing);
    // Two layers of one half leave a quarter uncovered: 0.75 x 255 = 191.
    EXPECT_THAT(At(captured, 48, 32), IsAbout(Pixel{0, 255, 0, 191}));
}

TEST_F(PaintingTest, ClipsNestAndRoundOnesAreSmooth) {
    Paint([](Painter& painter) {
        // Scaled by two, the square spans 8 to 56. The radius can be no more than half its side,
        // so the clip is a circle of 24 pixels about (32, 32), which the mirrored x must not
        // spoil.
        painter.PushClip(Compose({32, 32, 0}, {}, {-2, 2, 0}), {-12, -12, 24, 24}, 100);
        painter.PushClip(Mat4(1), {0, 0, 64, 40});
        Fill(painter, Everything, {1, 0, 0});
        EXPECT_FALSE(painter.IsVisible(Mat4(1), {0, 41, 64, 20}));
        painter.PopClip();
        Fill(painter, {0, 48, 64, 16}, {0, 1, 0});
    });
    Paint({60, 60, 4, 4}, {0, 0, 1});

    const Bitmap captured = Capture();
    EXPECT_EQ(At(captured, 32, 10), Red);
    EXPECT_EQ(At(captured, 11, 11), Nothing);
    // The pixel's centre lies 17.5 and 16.5 from the middle, a distance of 24.05. The edge at 24
    // covers about 0.448 of it, and 0.448 x 255 = 114.
    EXPECT_THAT(At(captured, 14, 15), IsAbout(Pixel{255, 0, 0, 114}));
    EXPECT_EQ(At(captured, 32, 44), Nothing);
    EXPECT_EQ(At(captured, 32, 52), Green);
    EXPECT_EQ(At(captured, 62, 62), Blue) << "a clip that was left open must end with its drawable";
}

TEST_F(PaintingTest, AHostIsFittedToEachTargetAndAloneDrawsWhatIsBelowIt) {
    Sketch& host = Paint([](Painter&) {});
    host.hosts = true;
    Paint([](Painter&) { ADD_FAILURE(); }, &host.Object());
    Rendering::Capture({camera}, {16, 32});
    // The capture fits the host to its own size, then back to the screen's, or the next frame
    // would be laid out for 16 by 32.
    EXPECT_THAT(host.fitted, testing::ElementsAre(Int2(16, 32), Int2(64, 64)));
}

TEST_F(PaintingTest, ASpriteTakesItsSizeAndBorderFromItsHeader) {
    const std::string png =
        Png::Encode(Bitmap({40, 20}), Png::Effort::Fast, {{"Density", "2"}, {"Border", "1 2 3 4.5"}});
    const auto sprite = Sprite::Decode({"a.png", png});
    // The density divides the size in pixels, 40 by 20, but the border is taken as written.
    EXPECT_EQ(sprite->Size(), Vec2(20, 10));
    EXPECT_EQ(sprite->Border(), (Inset{1, 2, 3, 4.5F}));
    for (const Png::Texts& bad : {Png::Texts{{"Density", "0"}}, Png::Texts{{"Border", "1 2"}}}) {
        EXPECT_THROW(Sprite::Decode({"a.png", Png::Encode(Bitmap({1, 1}), Png::Effort::Fast, bad)}), DataError);
    }
}

TEST_F(PaintingTest, APlayersPictureShowsItsLatestContentOrNothing) {
    Asset<Sprite> shown = PlayerPicture("post.png", Red);
    Paint([&](Painter& painter) { Fill(painter, Everything, {}, shown.get()); });
    EXPECT_EQ(At(Capture(), 8, 8), Red);
    // The path is the same as before, so a picture remembered by its name alone would still be
    // red.
    shown = PlayerPicture("post.png", Green);
    EXPECT_EQ(At(Capture(), 8, 8), Green);

    // A hundred bytes keep the header, so there is a sprite, and the damage is found only on
    // drawing. That warns once, not at each frame.
    shown = Sprite::FromFile(folder.Write("cut.png", Png::Encode(Bitmap({512, 512}, Red)).substr(0, 100)));
    EXPECT_EQ(At(Capture(), 8, 8), Nothing);
    EXPECT_TRUE(log.TakeWarning("cut.png"));
    Capture();
    EXPECT_FALSE(log.TakeWarning("cut.png"));

    EXPECT_FALSE(Sprite::FromFile(folder / "missing.png"));
    EXPECT_FALSE(Sprite::FromFile(folder.Write("empty.png", "")));
    EXPECT_TRUE(log.TakeWarning("empty.png"));
}

TEST_F(PaintingTest, LargeFilesArriveLaterAtTheSizeShownAndWithinTheBudget) {
    const std::size_t each = 128 * 128 * sizeof(Pixel);
    SpriteCache cache(Gpu::Instance(), 3 * each, 3 * each);
    const auto frame = [&cache](const Sprite& sprite) {
        cache.BeginFrame(SpriteCache::Patience::MakeDo);
        // Each screen pixel spans 512 / 120 pixels of the file. Halving twice gives 128, the
        // smallest size that still has the 120 needed.
        const auto texture = cache.Get(sprite, 512.0F / 120).texture;
        cache.EndFrame();
        return texture;
    };
    std::vector<Asset<Sprite>> posts;
    for (int i = 0; i < 5; ++i) {
        const Sprite& post = *posts.emplace_back(PlayerPicture(std::to_string(i) + ".png", Red));
        EXPECT_FALSE(frame(post));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!frame(post)) ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        EXPECT_EQ(frame(post)->Size(), Int2(128));
    }
    // Five were loaded but three fit, so the two shown longest ago, 0 and 1, have gone.
    EXPECT_EQ(cache.Bytes(), 3 * each);
    EXPECT_TRUE(frame(*posts[2]));
    EXPECT_FALSE(frame(*posts[1]));
    EXPECT_TRUE(frame(*Sprite::Decode(AssetFile(folder / "0.png")))) << "the game's own pictures never flicker";
    EXPECT_EQ(cache.Bytes(), 4 * each) << "nor do they share a budget with the player's";
}

TEST_F(PaintingTest, TheFirstLayerPageComesToFitWhatTheFramesNeedAndIsLargeAgainAtOnceForMore) {
    LayerPages pages(Gpu::Instance());
    const auto frame = [&pages](std::initializer_list<Int2> slots) {
        std::vector<Int2> held;
        for (const Int2& slot : slots) {
            const LayerPages::Slot taken = pages.Take(slot);
            // A slot must lie wholly on its page, also just after the page has shrunk.
            EXPECT_TRUE(glm::all(glm::lessThanEqual(taken.viewport.corner + slot, taken.page.Size())));
            held.push_back(taken.page.Size());
        }
        pages.EndFrame();
        return held;
    };
    EXPECT_EQ(frame({{420, 880}}), std::vector{Int2(1536)});
    for (int i = 0; i < 100; ++i) frame({{400 + i % 20, 880}});
    EXPECT_EQ(frame({{420, 880}}), std::vector{Int2(512, 960)}) << "a doll in her idle motion, with room to move";
    EXPECT_EQ(frame({{600, 880}}), std::vector{Int2(1536)});
    for (int i = 0; i < 200; ++i) frame({{300, 400}, {300, 400}, {300, 400}});
    EXPECT_EQ(frame({{300, 400}, {300, 400}, {300, 400}}), std::vector(3, Int2(960, 448))) << "three in a row";
}

TEST(SpriteDecoderTest, WhatIsNoLongerWantedIsDroppedAndNoJobOutlivesTheDecoder) {
    const auto pool = std::make_shared<WorkerPool>(1);
    const auto occupy = [&pool] {  // The pool's one thread, until the promise is kept.
        auto release = std::make_shared<std::promise<void>>();
        pool->Add([done = release->get_future().share()] { done.wait(); });
        return release;
    };
    const auto finish = [&pool] {  // All that was queued before, since the pool has one thread.
        std::promise<void> idle;
        pool->Add([&idle] { idle.set_value(); });
        idle.get_future().wait();
    };
    const Asset<Sprite> gone = Sprite::FromBitmap(Bitmap({4, 4}, {255, 0, 0, 255}));
    const Asset<Sprite> kept = Sprite::FromBitmap(Bitmap({8, 8}, {0, 255, 0, 255}));
    std::shared_ptr<std::promise<void>> release = occupy();
    {
        SpriteDecoder decoder(pool);
        decoder.Want({{gone}, {kept}});
        // A new list replaces the old one, so the queued job for gone must let go of its sprite.
        decoder.Want({{kept}});
        EXPECT_EQ(gone.use_count(), 1);
        // One halving, which makes 4 by 4 into 2 by 2.
        decoder.Hurry({gone, 1});
        const std::vector<SpriteDecoder::Result> hurried = decoder.AwaitHurried();
        EXPECT_TRUE(hurried.size() == 1 && hurried[0].pixels.Size() == Int2(2)) << "made here, the pool's being busy";

        release->set_value();
        finish();
        const std::vector<SpriteDecoder::Result> results = decoder.TakeResults();
        ASSERT_EQ(results.size(), 1U);
        EXPECT_EQ(results[0].job.sprite, kept);

        release = occupy();
        // Queued behind the blocked thread, so the decoder ends before this job can start.
        decoder.Want({{gone}});
    }
    EXPECT_EQ(gone.use_count(), 1) << "its job is still queued";
    release->set_value();
}

TEST_F(PaintingTest, TheWindowsFingerprintChangesWithWhatItWouldShowAndOnlyThen) {
    Sketch& sketch = Paint([](Painter&) {});
    const auto paint = [&sketch](Rect rect, Color color, std::optional<Rect> clip = {}) {
        sketch.paint = [=](Painter& painter) {
            // Left open on purpose, as a clip ends with its drawable.
            if (clip) painter.PushClip(Mat4(1), *clip, 4);
            Fill(painter, rect, color);
        };
        return Rendering::WindowFingerprint(Everything);
    };
    const std::uint64_t red = paint(Everything, {1, 0, 0});
    EXPECT_EQ(paint(Everything, {1, 0, 0}), red);
    EXPECT_NE(paint(Everything, {0, 1, 0}), red);
    EXPECT_NE(paint({0.25F, 0, 64, 64}, {1, 0, 0}), red) << "a quarter of a pixel";
    EXPECT_NE(paint(Everything, {1, 0, 0}, Rect{0, 0, 64, 32}), red);
    EXPECT_EQ(paint(Everything, {1, 0, 0}), red);
    EXPECT_NE(Rendering::WindowFingerprint({0, 0, 64, 32}), red);

    // A large file of the player's arrives a few frames later, and then the window must show it.
    const Asset<Sprite> post = PlayerPicture("post.png", Green);
    sketch.paint = [&post](Painter& painter) { Fill(painter, Everything, {}, post.get()); };
    const auto print = [] { return Rendering::WindowFingerprint(Everything); };
    const std::uint64_t waiting = print();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (print() == waiting) ASSERT_LT(std::chrono::steady_clock::now(), deadline);
    EXPECT_EQ(At(Capture(), 8, 8), Green);
}

TEST_F(PaintingTest, ATextureThatOutlivesItsContextHarmsNoLaterOne) {
    auto survivor = std::make_unique<Texture>(Gpu::Instance(), Int2(1), Texture::Format::Rgba);
    Restart();
    SetStage();
    const std::uint8_t half = 128;
    const auto glyphs = std::make_shared<Texture>(Gpu::Instance(), Int2(1), Texture::Format::Coverage);
    glyphs->Write({0, 0}, {1, 1}, &half);
    // The test proves something only if both contexts gave out the same name: deleting the
    // survivor by name would then take the new texture with it.
    ASSERT_EQ(glyphs->Name(), survivor->Name());
    survivor.reset();

    const Quad quad = Quad::Of(Everything, {0, 0, 1});
    Paint([&](Painter& painter) { painter.Draw(glyphs, Mat4(1), {&quad, 1}); });
    EXPECT_THAT(At(Capture(), 8, 8), IsAbout(Pixel{0, 0, 255, 128}));
}

TEST_F(PaintingTest, ABurstOfParticlesFliesAndEnds) {
    SceneObject& object = Build(R"({name: Burst, position: [8, 32, 0], components: {ParticleSystem:
        {burst: 2, colors: ["#00FF00"], lifetime: 1, size: 8, speed: 64, direction: 0}}})");
    // Half a second at 64 pixels a second takes the particles from 8 to 40. After 1.1 seconds
    // their lifetime of one is over.
    Seconds(0.5F);
    const Bitmap captured = Capture();
    EXPECT_EQ(At(captured, 40, 32), Green);
    EXPECT_EQ(At(captured, 8, 32), Nothing);
    Seconds(0.6F);
    EXPECT_FALSE(object.RequireComponent<ParticleSystem>().IsPlaying());
}

}  // namespace
}  // namespace Vorn
