/*
 * Draws the picture of a room from layers. A preset's YAML is read into a list of layers from back
 * to front, each holding either a portrait to render or a picture file. Drawing embeds them all as
 * PNG images in one SVG, which is then rasterised. The layers are read when the jobs are listed,
 * so a job's inputs are taken from the same list that it later draws.
 */
#include "bake/studio/PresetKind.h"

#include <algorithm>

#include <fmt/core.h>
#include <glib.h>

#include "bake/core/BakeFiles.h"
#include "bake/model/recipe/Entry.h"
#include "bake/picture/Svg.h"
#include "bake/studio/Photographer.h"
#include "bake/studio/Sittings.h"
#include "engine/core/Yaml.h"
#include "engine/image/Png.h"

namespace Vorn {
namespace {

namespace fs = std::filesystem;
using Modelling::Entry;

// In canvas units.
constexpr Vec2 Screen{720, 1280};
constexpr Vec2 Sticker{130, 130};
constexpr Vec2 Bubble{300, 210};
constexpr Vec2 ModelSpace{500, 500};  // About a model's feet.

/// One thing of a room, in the drawing's terms: y runs down from the middle of the screen.
struct Layer {
    // The value of an SVG `transform`; the layer's picture is centred on the origin that it sets.
    std::string transform;
    Vec2 size;
    std::optional<Portrait> portrait;
    fs::path picture;     ///< Without a portrait.
    std::string caption;  ///< SVG, drawn over it.
};

// A preset's y runs up and the drawing's runs down, so both the height and the angle change sign:
// a thing at (100, 200) turned by 30 degrees gives `translate(100 -200) rotate(-30)`. SVG applies
// the list from its right end, so a thing is scaled, then turned, then moved.
std::string TransformOf(const Entry& thing) {
    const Vec3 at = thing["Position"].Vector(), scale = thing["Scale"].Vector();
    return fmt::format("translate({} {}) rotate({}) scale({} {})", at.x, -at.y, -thing.Vector("Rotaion", Vec3(0)).z,
                       scale.x, scale.y);
}

Layer ModelLayer(const Entry& thing, Portrait portrait) {
    portrait.turn = thing.Vector("Rotation", Vec3(0)).y;
    // The frame reaches 2.5 m from the model's origin each way, so 500 units show 5 m and one unit
    // is a centimetre. With the origin in the middle of the picture, the layer's transform places
    // the model's feet.
    portrait.frame = Rect::Between(-ModelSpace / 200.0f, ModelSpace / 200.0f);
    portrait.size = ModelSpace;
    return {.transform = TransformOf(thing), .size = ModelSpace, .portrait = std::move(portrait)};
}

std::string Caption(const std::string& text, const Wardrobe::Decoration& bubble) {
    // The text goes into markup, where a bare `<` or `&` would break the SVG. GLib allocates the
    // copy, and `g_autofree` releases it after the format.
    g_autofree char* escaped = g_markup_escape_text(text.c_str(), -1);
    // A larger rise gives a smaller y, which is higher up: a rise of 30 puts the baseline at -20.
    return fmt::format(R"(<text y="{}" fill="{}" font-family="Noto Sans" font-weight="bold" font-size="28" )"
                       R"(text-anchor="middle">{}</text>)",
                       10 - bubble.textRise, bubble.textColour, escaped);
}

/// From back to front.
std::vector<Layer> ReadRoom(const Value& room, const Sittings& sittings, const fs::path& resources) {
    // Returns a reference into the wardrobe's own list, so it holds only as long as `sittings`
    // does. `Fail` must not return, or the end of the list would be dereferenced.
    const auto item = [&](const Value& index) -> const Wardrobe::Decoration& {
        const auto& items = sittings.GetWardrobe().Decorations();
        const auto found = std::ranges::find(items, index.AsInt(), &Wardrobe::Decoration::index);
        if (found == items.end()) index.Fail("there is no such decoration item");
        return *found;
    };
    const auto picture = [&](const Value& index) { return resources / (item(index).resource + ".png"); };
    // A room may leave out a list, which then counts as empty.
    const auto list = [&](std::string_view key) { return room.Find(key) ? room[key].Items() : std::vector<Value>(); };

    // Sorted by falling depth, so the model with the greatest `ZValue` is drawn first and nearer
    // ones cover it. Equal depths keep the order in which they were added, which puts objects over
    // dolls.
    std::multimap<float, Layer, std::greater<>> models;
    for (const Value& doll : list("DecorationCharacterList")) {
        models.emplace(doll["ZValue"].AsFloat(), ModelLayer(Entry(doll), sittings.ReadCharacter(doll)));
    }
    for (const Value& thing : list("DecorationObjectList")) {
        models.emplace(thing["ZValue"].AsFloat(),
                       ModelLayer(Entry(thing), {.model = item(thing["ItemIndex"]).resource}));
    }

    // The background fills the screen behind all models. Bubbles and then stickers follow the
    // models, whatever their depth.
    std::vector<Layer> layers{{.transform = "scale(1)", .size = Screen, .picture = picture(room["BGItemIndex"])}};
    for (const auto& [depth, layer] : models) layers.push_back(layer);
    for (const Value& bubble : list("DecorationUISpeechBubbleList")) {
        layers.push_back({.transform = TransformOf(Entry(bubble)),
                          .size = Bubble,
                          .picture = picture(bubble["ItemIndex"]),
                          .caption = Caption(bubble["DescriptionText"].AsText(), item(bubble["ItemIndex"]))});
    }
    for (const Value& sticker : list("DecorationUIList")) {
        layers.push_back(
            {.transform = TransformOf(Entry(sticker)), .size = Sticker, .picture = picture(sticker["ItemIndex"])});
    }
    return layers;
}

/// Leaves out the very top of the screen, and the bare ground at its bottom.
Bitmap Draw(const std::vector<Layer>& layers, Photographer& photographer, const fs::path& source) {
    // The middle of the screen lies at y 560 instead of 640, so a picture 900 high loses 80 of the
    // screen's 1280 units at the top and 300 at the bottom.
    std::string svg =
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="720" height="900"><g transform="translate(360 560)">)svg";
    for (const Layer& layer : layers) {
        // Rendered portraits are encoded as PNG too, so that both sorts of layer can be embedded
        // in the same way.
        const std::string png =
            layer.portrait ? Png::Encode(photographer.Take(*layer.portrait)) : BakeFiles::Read(layer.picture);
        g_autofree char* encoded = g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size());
        svg += fmt::format(
            R"(<g transform="{}"><image x="{}" y="{}" width="{}" height="{}" href="data:image/png;base64,{}"/>{}</g>)",
            layer.transform, -layer.size.x / 2, -layer.size.y / 2, layer.size.x, layer.size.y, encoded, layer.caption);
    }
    // Half the size of the SVG's canvas, at the same proportions.
    return Svg(svg + "</g></svg>", source).Rasterise(Int2(360, 450));
}

std::vector<BakeJob> ListJobs(const BakeFolders& folders) {
    const Sittings sittings(folders);
    const auto photographer = std::make_shared<Photographer>(folders.Resources());
    std::vector<BakeJob> jobs;
    for (const fs::path& source : BakeFiles::List(folders.assets / "authored/Preset", ".yaml")) {
        const Value preset = Yaml::Parse(BakeFiles::Read(source), source.string());
        const std::vector<Layer> layers = ReadRoom(preset["PresetData"], sittings, folders.Resources());

        BakeJob& job = jobs.emplace_back(BakeJob{.name = folders.NameOf(source), .inputs = {source}});
        for (const Layer& layer : layers) {
            // A caption carries the colour and height of its text from the decoration table, which
            // is not among the inputs, so a change there has to show in the settings.
            job.settings += layer.caption;
            if (!layer.portrait) {
                job.inputs.push_back(layer.picture);
                continue;
            }
            for (const std::string& model : layer.portrait->Models()) job.inputs.push_back(photographer->FileOf(model));
        }
        // Copies the layers, the source path and the pointer to the photographer, because the job
        // runs after this function's locals are gone.
        job.run = [=, path = preset["PresetData"]["Thumbnail"].AsText()] {
            return BakedFiles{BakedResource(path + ".png", Png::Encode(Draw(layers, *photographer, source)))};
        };
    }
    return jobs;
}

}  // namespace

// Whatever makes the portraits stale makes these so too.
BakeKind PresetKind() { return {.name = "preset", .stage = BakeStage::Drawn, .listJobs = ListJobs}; }

}  // namespace Vorn
