/*
 * These tests read the baked resources and the tables in the source tree, so the assets have to be
 * baked before they run. The wardrobe lists the parts, motions and decorations. Their models are
 * checked against the skeleton and triangle budgets, and their thumbnails are judged by their
 * pixels. The photographer finds model files, counts triangles and takes new pictures where
 * movement has to be seen.
 */
#include <map>

#include <gmock/gmock.h>

#include "bake/core/BakeFiles.h"
#include "bake/studio/Photographer.h"
#include "bake/studio/Wardrobe.h"
#include "engine/assets/AssetFile.h"

namespace Vorn {
namespace {

/// The game's own wardrobe, as baked.
class WardrobeTest : public testing::Test {
protected:
    Asset<Model> Load(const std::string& model) const { return Model::Decode(AssetFile(photographer.FileOf(model))); }
    bool IsBone(const std::string& name) const { return std::ranges::count(skeleton->nodes, name, &Model::Node::name); }
    Bitmap Picture(const std::string& thumbnail) const {
        return Bitmap::Decode(BakeFiles::Read(resources / (thumbnail + ".png")), thumbnail);
    }
    // More than 200 pixels must be over half opaque, so an empty picture or a few stray dots do
    // not pass.
    bool ShowsSomething(const std::string& thumbnail) const {
        return std::ranges::count_if(Picture(thumbnail).Pixels(), [](Pixel pixel) { return pixel.a > 128; }) > 200;
    }

    const std::filesystem::path resources = VELVANE_SHARE_DIR "/resources";
    const Wardrobe wardrobe{VELVANE_ASSETS_DIR "/tables"};
    Photographer photographer{resources};
    // Members are initialised in the order of their declaration. Load uses the photographer, which
    // is built from resources, so the skeleton has to come after both.
    const Asset<Model> skeleton = Load("Avatar/Skeleton");
};

TEST_F(WardrobeTest, EveryPartAndMotionFitsTheSkeletonAndHasItsOwnThumbnail) {
    std::map<std::string, std::string> pictured;
    for (const Wardrobe::Part& part : wardrobe.Parts()) {
        SCOPED_TRACE(part.model);
        const Asset<Model> model = Load(part.model);
        // A node either carries a mesh or must share its name with a bone of the skeleton. Any
        // other node would have nothing to follow.
        for (const Model::Node& node : model->nodes) EXPECT_TRUE(node.mesh || IsBone(node.name)) << node.name;
        // emplace keeps the first model stored under a thumbnail and returns that entry. Two parts
        // may therefore share a picture only if they share the model too.
        EXPECT_EQ(pictured.emplace(part.thumbnail, part.model).first->second, part.model);
        EXPECT_TRUE(ShowsSomething(part.thumbnail));
    }
    for (const Wardrobe::Motion& motion : wardrobe.Motions()) {
        SCOPED_TRACE(motion.clip);
        const Asset<Model> model = Load("AvatarAnimation/" + motion.clip);
        for (const AnimationClip::Track& track : model->clip->tracks) EXPECT_TRUE(IsBone(track.bone)) << track.bone;
        EXPECT_TRUE(ShowsSomething(motion.thumbnail));
    }
}

TEST_F(WardrobeTest, EachMotionShowsAsAFigureOfOneColourInAPoseOfItsOwn) {
    struct Figure {
        std::string clip;
        std::vector<bool> covered;
    };
    // Figures are compared only within one gender, so equal poses of different genders are
    // allowed.
    std::map<std::string, std::vector<Figure>> byGender;
    for (const Wardrobe::Motion& motion : wardrobe.Motions()) {
        SCOPED_TRACE(motion.thumbnail);
        const Bitmap picture = Picture(motion.thumbnail);
        Figure& figure = byGender[motion.gender].emplace_back(Figure{motion.clip});
        // Both start at the opposite ends, so the first covered pixel sets them. An empty picture
        // leaves a negative height and fails the check below.
        int top = picture.Height(), bottom = 0;
        // Counts covered pixels that break the order green < red <= blue. (200, 180, 230) passes,
        // while a pink of (250, 150, 200) is counted because red exceeds blue.
        int outfitColoured = 0;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                const Pixel pixel = picture.At(x, y);
                // Clear pixels are recorded too, before the loop skips them, so that an index
                // means the same place in pictures of equal size.
                figure.covered.push_back(pixel.a > 128);
                if (pixel.a <= 128) continue;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                // Lilac is bluest and least green: mint cloth, pink hair or skin would show as another order.
                outfitColoured += pixel.g >= pixel.r || pixel.r > pixel.b;
            }
        }
        EXPECT_EQ(outfitColoured, 0) << "pixels in the colours of an outfit";
        EXPECT_GT(bottom - top, picture.Height() * 0.8) << "so small a figure hides its pose";
    }
    // Near-identical pictures cover mostly the same pixels, as those of one pose from one side did.
    for (const auto& [gender, figures] : byGender) {
        for (size_t i = 0; i < figures.size(); ++i) {
            for (size_t j = i + 1; j < figures.size(); ++j) {
                const std::vector<bool>&a = figures[i].covered, &b = figures[j].covered;
                // The shared pixels are divided by those covered in at least one picture. With
                // 4000 of 5000 the ratio is 0.8, which passes; 4300 of 5000 gives 0.86, which is
                // too alike.
                int both = 0, either = 0;
                for (size_t k = 0; k < a.size() && k < b.size(); ++k) {
                    both += a[k] && b[k];
                    either += a[k] || b[k];
                }
                EXPECT_LT(both, either * 0.85) << gender << " " << figures[i].clip << " looks like " << figures[j].clip;
            }
        }
    }
}

TEST_F(WardrobeTest, TheHeaviestOutfitStaysUnderTenThousandTriangles) {
    std::map<std::string, size_t> heaviest;
    for (const Wardrobe::Part& part : wardrobe.Parts()) {
        // Sets are left out of the maxima, but the loop below still tests each of them as a
        // starting part.
        if (part.Tab() == "Set") continue;
        heaviest[part.Tab()] = std::max(heaviest[part.Tab()], photographer.CountTriangles(part.model));
    }
    for (const Wardrobe::Part& part : wardrobe.Parts()) {
        size_t triangles = photographer.CountTriangles(part.model);
        // Adds the heaviest part of each tab whose slot this part leaves free. A part of 3000 that
        // takes two slots, with 2000 and 1500 as the most in the others, comes to 6500. Slots it
        // fills itself add nothing, or it would be counted beside parts it replaces.
        for (const auto& [slot, most] : heaviest) triangles += std::ranges::count(part.slots, slot) ? 0 : most;
        ASSERT_LT(triangles, 10'000U) << part.model << " with the rest of " << testing::PrintToString(heaviest);
    }
}

TEST_F(WardrobeTest, PetsAndVehiclesKeepToTheirBudgetsAndPetsMove) {
    size_t pets = 0;
    for (const Wardrobe::Decoration& item : wardrobe.Decorations()) {
        SCOPED_TRACE(item.resource);
        if (item.resource.starts_with("Vehicle/")) {
            EXPECT_LT(photographer.CountTriangles(item.resource), 5'000U);
        }
        if (!item.resource.starts_with("Pet/")) continue;
        ++pets;
        EXPECT_LT(photographer.CountTriangles(item.resource), 3'000U);
        Portrait portrait{.model = item.resource, .frame = Rect::Between({-0.5f, 0}, {0.5f, 1}), .size = {48, 48}};
        const Bitmap first = photographer.Take(portrait);
        // The same portrait is taken again a second later. Nothing but the time differs, so a
        // changed picture means that the pet moves.
        portrait.time = 1;
        EXPECT_FALSE(photographer.Take(portrait) == first);
    }
    // Without any pet in the table the loop would check nothing and still pass.
    EXPECT_GT(pets, 0U);
}

}  // namespace
}  // namespace Vorn
