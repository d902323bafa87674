/*
 * Builds up a portrait from settings and then sums it up for the bake, as the models it needs and
 * as a text. Settings can be applied several times over: each round changes the fields it gives
 * and leaves the others as earlier rounds set them. That is how a default doll, a kind of
 * thumbnail and a single item are layered.
 */
#include "bake/studio/Portrait.h"

#include <algorithm>

#include <fmt/format.h>

#include "bake/model/recipe/Entry.h"

namespace Vorn {

void Portrait::Wear(const Wardrobe::Part& part) {
    std::erase_if(worn, [&](const Wardrobe::Part& other) { return other.Overlaps(part); });
    worn.push_back(part);
}

void Portrait::Apply(const Value& settings, const Wardrobe& wardrobe) {
    const Modelling::Entry entry(settings);
    entry.Allow({"doll", "parts", "only", "model", "motion", "time", "turn", "tilt", "frame", "size", "figurine"});
    // Put on in the order given, so of two parts that overlap the later one stays.
    for (const Modelling::Entry& index : entry.Items("parts")) {
        const Wardrobe::Part* part = wardrobe.Find(static_cast<int>(index.Number()));
        if (!part) index.Fail("there is no part " + index.Text());
        Wear(*part);
    }
    // Comes after `parts`, so it sifts those as well as what was worn before. A part of several
    // slots counts as "Set": keeping only "Jacket" takes off a part that covers jacket and pants.
    if (entry.Has("only")) {
        const std::vector<Modelling::Entry> tabs = entry.Items("only");
        std::erase_if(worn, [&](const Wardrobe::Part& part) {
            return std::ranges::count(tabs, part.Tab(), &Modelling::Entry::Text) == 0;
        });
    }
    if (entry.Has("model")) model = entry["model"].Text();
    if (entry.Has("motion")) motion = "AvatarAnimation/" + entry["motion"].Text();
    time = entry.Number("time", time);
    turn = entry.Number("turn", turn);
    tilt = entry.Number("tilt", tilt);
    if (entry.Has("frame")) {
        const std::vector<float> edges = entry["frame"].Numbers(4);
        // From centimetres to metres: -50, 0, 50, 180 span the corners (-0.5, 0) and (0.5, 1.8).
        frame = Rect::Between(Vec2(edges[0], edges[1]) / 100.0f, Vec2(edges[2], edges[3]) / 100.0f);
    }
    if (entry.Has("size")) size = entry["size"].Pair();
    if (entry.Has("figurine")) {
        figurine = Color::Parse(entry["figurine"].Text());
        if (!figurine) entry["figurine"].Fail("a colour is \"#RRGGBB\"");
    }
}

std::vector<std::string> Portrait::Models() const {
    std::vector<std::string> models{model};
    for (const Wardrobe::Part& part : worn) models.push_back(part.model);
    if (!motion.empty()) models.push_back(motion);
    return models;
}

// PortraitKind uses this text as its job's settings, so a new field that changes the picture has
// to be added here too.
std::string Portrait::Fingerprint() const {
    const Rect area = frame.value_or(Rect());
    const Color colour = figurine.value_or(Color::Clear());
    return fmt::format("{} {} {} {} {} {} {} {} {} {} {} {} {} {}", fmt::join(Models(), " "), time, turn, tilt, area.x,
                       area.y, area.width, area.height, size.x, size.y, colour.r, colour.g, colour.b, colour.a);
}

}  // namespace Vorn
