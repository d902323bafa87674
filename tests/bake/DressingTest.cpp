#include <algorithm>
#include <cstdlib>
#include <future>
#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "bake/studio/Clearance.h"
#include "bake/studio/Photographer.h"
#include "bake/studio/Sittings.h"

namespace Vorn {
namespace {

/// Items that have to look right together, drawn by the game's renderer as the baked wardrobe has them.
class DressingTest : public testing::Test {
protected:
    Portrait Girl(std::initializer_list<int> parts) const {
        Portrait doll = sittings.Doll("Female");
        for (const int index : parts) doll.Wear(*sittings.GetWardrobe().Find(index));
        return doll;
    }

    /// The pixels that more than half change between two pictures of the same doll in a peach and a cocoa skin, which
    /// differ by up to 143 in a channel: the edge of cloth that lies close on the skin may blend a little of it.
    static int SkinShown(const Bitmap& peach, const Bitmap& cocoa) {
        int shown = 0;
        for (size_t i = 0; i < peach.Pixels().size(); ++i) {
            const Pixel a = peach.Pixels()[i], b = cocoa.Pixels()[i];
            shown += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 72;
        }
        return shown;
    }

    /// Those of the slot that either doll may wear, or only one of that gender.
    std::vector<Wardrobe::Part> PartsFor(const std::string& gender, const std::string& tab) const {
        std::vector<Wardrobe::Part> parts;
        for (const Wardrobe::Part& part : sittings.GetWardrobe().Parts()) {
            if (part.Tab() == tab && (part.gender == "All" || part.gender == gender)) parts.push_back(part);
        }
        return parts;
    }

    const BakeFolders folders{VELVANE_ASSETS_DIR, VELVANE_SHARE_DIR};
    const Sittings sittings{folders};
    Photographer photographer{folders.Resources()};
};

/// Rows of the part table.
constexpr int LongBlackHair = 513, WavyHair = 505, Backpack = 1001, BearBag = 1003, FairyWings = 1004,
              AngelWings = 1006, FairySet = 1104;
constexpr int CocoaFace = 107, Jeans = 702, Flares = 726, Sneakers = 802, Slippers = 809, BunnySet = 1162,
              MermaidSet = 1169;

TEST_F(DressingTest, NoLongHairShowsBelowTheMiddleOfABagOrAroundTheHeartOfAPairOfWings) {
    // From behind, just below the middle of a bag, or below the heart between a pair of wings, or beside it where the
    // upper feathers spring from it: whatever the hair adds there shows under or over them.
    const Rect belowBag = Rect::Between({-0.09F, 0.56F}, {0.09F, 0.685F});
    const Rect belowHeart = Rect::Between({-0.06F, 0.66F}, {0.06F, 0.76F});
    // Either side of the notch above the angel's heart, where the hair between the feathers shows.
    const Rect leftOfNotch = Rect::Between({-0.045F, 0.892F}, {-0.02F, 0.91F});
    const Rect rightOfNotch = Rect::Between({0.02F, 0.892F}, {0.045F, 0.91F});
    const std::pair<int, Rect> bags[] = {
        {Backpack, belowBag},       {BearBag, belowBag},      {AngelWings, belowHeart}, {AngelWings, leftOfNotch},
        {AngelWings, rightOfNotch}, {FairyWings, belowHeart}, {FairySet, belowHeart}};
    for (const int hair : {LongBlackHair, WavyHair}) {
        for (const auto& [bag, frame] : bags) {
            SCOPED_TRACE(testing::Message() << "hair " << hair << ", bag " << bag);
            Portrait portrait = Girl({bag});
            std::erase_if(portrait.worn, [](const Wardrobe::Part& part) { return part.Tab() == "Hair"; });
            portrait.turn = 180;
            portrait.frame = frame;
            portrait.size = Int2(frame.Size() * 400.0F);  // Four pixels to the centimetre.
            const Bitmap bare = photographer.Take(portrait);
            portrait.Wear(*sittings.GetWardrobe().Find(hair));
            EXPECT_TRUE(photographer.Take(portrait) == bare);
        }
    }
}

TEST_F(DressingTest, NoAnkleShowsFromBehindAKneelingDoll) {
    const std::vector<int> outfits[] = {
        {MermaidSet}, {BunnySet}, {Jeans, Sneakers}, {Flares, Sneakers}, {Jeans, Slippers}};
    for (const std::vector<int>& outfit : outfits) {
        for (const float turn : {150.0F, 180.0F, 210.0F}) {
            SCOPED_TRACE(testing::Message()
                         << "parts " << outfit.front() << ", " << outfit.back() << ", turned " << turn);
            // The feet lie sole up behind the knees, and the cuffs and the tail's end face the camera.
            Portrait portrait = Girl({});
            for (const int part : outfit) portrait.Wear(*sittings.GetWardrobe().Find(part));
            portrait.motion = "AvatarAnimation/sit";
            portrait.turn = turn;
            portrait.frame = Rect::Between({-0.22F, -0.05F}, {0.22F, 0.25F});
            portrait.size = {132, 90};
            const Bitmap peach = photographer.Take(portrait);
            portrait.Wear(*sittings.GetWardrobe().Find(CocoaFace));
            EXPECT_EQ(SkinShown(peach, photographer.Take(portrait)), 0);
        }
    }
}

TEST_F(DressingTest, NoShinShowsThroughAMermaidsTailAtAWideStride) {
    // The tail's middle follows both legs, so the leg that strides past the other pulls out of it wherever it is
    // shared too widely.
    const std::pair<const char*, float> strides[] = {{"run", 0.0F}, {"run", 0.35F}, {"hop", 0.0F}};
    for (const auto& [motion, time] : strides) {
        for (const float turn : {0.0F, 90.0F, 180.0F, 270.0F}) {
            SCOPED_TRACE(testing::Message() << motion << " at " << time << ", turned " << turn);
            Portrait portrait = Girl({MermaidSet});
            portrait.motion = std::string("AvatarAnimation/") + motion;
            portrait.time = time;
            portrait.turn = turn;
            portrait.frame = Rect::Between({-0.3F, 0}, {0.3F, 0.45F});
            portrait.size = {180, 135};
            const Bitmap peach = photographer.Take(portrait);
            portrait.Wear(*sittings.GetWardrobe().Find(CocoaFace));
            EXPECT_EQ(SkinShown(peach, photographer.Take(portrait)), 0);
        }
    }
}

TEST_F(DressingTest, HeldThingsKeepClearOfTheHeadHairAndBodyInEveryMotion) {
    // Nearer than this, a held thing seen from the side looks stuck into her, since the outlines are 0.6 wide.
    constexpr float Clear = 1.5F;
    // What passes close behind the face or hair seems to sink into it, as the face is round and large.
    constexpr float HeadRoom = 2.5F;
    constexpr int MomentsInALoop = 32;
    for (const std::string gender : {"Female", "Male"}) {
        Portrait doll = sittings.Doll(gender);
        // Every hair at once, worn over each other: whatever clears them all clears each.
        const std::vector<Wardrobe::Part> hairs = PartsFor(gender, "Hair");
        for (const Wardrobe::Part& hair : hairs) doll.worn.push_back(hair);
        // And every set whole: the hats of some, and the wide skirts and floats that the hand hangs beside.
        const std::vector<Wardrobe::Part> sets = PartsFor(gender, "Set");
        for (const Wardrobe::Part& set : sets) doll.worn.push_back(set);
        const std::vector<Wardrobe::Part> held = PartsFor(gender, "Hand");
        for (const Wardrobe::Part& part : held) doll.worn.push_back(part);
        std::vector<std::string> motions{"animation_idle"};
        for (const Wardrobe::Motion& motion : sittings.GetWardrobe().Motions()) {
            if (motion.gender == gender) motions.push_back(motion.clip);
        }
        // What comes near each held thing at one moment: the first contact of each, said as a failure would say it.
        const auto check = [&](std::vector<PosedModel> posed, float time) {
            std::map<std::string, std::string> found;
            const auto things = std::ranges::partition(posed, [&](const PosedModel& model) {
                return std::ranges::count(held, model.name, &Wardrobe::Part::model) == 0;
            });
            // The hand that holds it, and the wrist just below.
            const std::span<const PosedModel> her(posed.begin(), things.begin());
            const PosedModel::Box region = PosedModel::Around(std::span(things.begin(), things.end()));
            const Clearance clearance(
                her, Clear,
                [](const PosedModel&, const std::string& bone) { return bone == "HandR" || bone == "LowerArmR"; },
                region);
            const Clearance headClearance(
                her, HeadRoom,
                [&](const PosedModel& model, const std::string& bone) {
                    return bone != "Head" && std::ranges::count(hairs, model.name, &Wardrobe::Part::model) == 0;
                },
                region);
            for (const PosedModel& thing : things) {
                auto contact = clearance.Nearest(thing);
                if (!contact) contact = headClearance.Nearest(thing);
                if (!contact) continue;
                found.emplace(thing.name,
                              fmt::format("at {:.2f} s within {:.2f} of {} ({}) at ({:.1f}, {:.1f}, {:.1f})", time,
                                          contact->distance, contact->model, contact->bone, contact->point.x,
                                          contact->point.y, contact->point.z));
            }
            return found;
        };
        for (const std::string& motion : motions) {
            doll.motion = "AvatarAnimation/" + motion;
            // The moments are measured side by side, which under the sanitizers takes minutes one after another.
            std::vector<std::future<std::map<std::string, std::string>>> moments;
            for (int moment = 0; moment < MomentsInALoop; ++moment) {
                doll.time = photographer.Seconds(doll) * static_cast<float>(moment) / MomentsInALoop;
                moments.push_back(std::async(std::launch::async, check, photographer.Pose(doll), doll.time));
            }
            std::map<std::string, std::string> faults;  // The first of each thing, which is enough to find it.
            for (auto& moment : moments) faults.merge(moment.get());
            for (const auto& [thing, fault] : faults)
                ADD_FAILURE() << gender << " " << motion << ": " << thing << " " << fault;
        }
    }
}

}  // namespace
}  // namespace Vorn
