/*
 * Draws a sheet of small pictures of models. Draw expands the subjects into model paths, lets
 * Compose choose what to show for each (the bare model, or a doll wearing a part or playing a
 * motion), has the Photographer take it at each time and turn, and lays out the views with
 * Arrange. One random generator serves the whole sheet, so an outfit depends on the seed and on
 * the subjects drawn before it.
 */
#include "bake/studio/ContactSheet.h"

#include <algorithm>
#include <random>

#include <fmt/core.h>

#include "bake/core/BakeError.h"
#include "bake/core/BakeFiles.h"

namespace Vorn {
namespace {

const Rect WholeDoll = Rect::Between({-0.62f, -0.04f}, {0.62f, 1.86f});
constexpr Pixel Ground{230, 238, 252, 255};

std::vector<std::string> ModelsStartingWith(const std::vector<std::string>& starts, const BakeFolders& folders) {
    std::vector<std::string> models;
    for (const std::string& start : starts) {
        const size_t before = models.size();
        for (const std::filesystem::path& file : BakeFiles::List(folders.Resources(), ".glb")) {
            const std::string model = file.lexically_relative(folders.Resources()).replace_extension().generic_string();
            // A model that matches two of the starts is listed twice.
            if (model.starts_with(start)) models.push_back(model);
        }
        if (models.size() == before) throw BakeError(folders.Resources(), "no model's path starts with " + start);
    }
    return models;
}

/// One part from each tab that the body may wear, with a set only now and then, since it hides the rest.
void WearAnything(Portrait& doll, const std::string& body, const Wardrobe& wardrobe, std::mt19937& random) {
    std::map<std::string, std::vector<const Wardrobe::Part*>> tabs;
    for (const Wardrobe::Part& part : wardrobe.Parts()) {
        if (part.gender == body || part.gender == "All") tabs[part.Tab()].push_back(&part);
    }
    // One time in four the sets stay. An erased tab comes back empty from tabs[tab] below and is
    // passed over.
    if (random() % 4 != 0) tabs.erase("Set");
    for (const char* tab :
         {"Face", "Eyes", "EyesBrow", "Mouth", "Hair", "Jacket", "Pants", "Shoes", "Hand", "Bag", "Set"}) {
        if (!tabs[tab].empty()) doll.Wear(*tabs[tab][random() % tabs[tab].size()]);
    }
}

Portrait Compose(const ContactSheet& sheet, const Sittings& sittings, const std::string& model, std::mt19937& random) {
    const bool isPart = model.starts_with("Parts/"), isMotion = model.starts_with("AvatarAnimation/");
    if (!isPart && !isMotion) return {.model = model};

    const Wardrobe& wardrobe = sittings.GetWardrobe();
    const Wardrobe::Part part = wardrobe.Describe(model);
    // A part made for one gender decides the body whatever the sheet asks; otherwise `boy` does.
    const std::string body = (sheet.boy && part.gender != "Female") || part.gender == "Male" ? "Male" : "Female";
    Portrait doll = sittings.Doll(body);
    if (sheet.random) WearAnything(doll, body, wardrobe, random);
    for (const int index : sheet.with) {
        if (!wardrobe.Find(index)) throw BakeError("Parts.csv", fmt::format("there is no part {}", index));
        doll.Wear(*wardrobe.Find(index));
    }
    if (isPart) doll.Wear(part);
    if (!sheet.motion.empty()) doll.motion = "AvatarAnimation/" + sheet.motion;
    // A motion that is itself the subject replaces the one named by the sheet.
    if (isMotion) doll.motion = model;
    doll.frame = WholeDoll;
    return doll;
}

Bitmap Arrange(const std::vector<Bitmap>& views, Int2 cell, int columns) {
    const int count = static_cast<int>(views.size());
    // 10 views in 8 columns make 8 by 2 cells, with the last view in the second cell of the second
    // row; 3 views make a sheet only 3 cells wide.
    Bitmap sheet(cell * Int2(std::min(columns, count), (count + columns - 1) / columns));
    for (int i = 0; i < count; ++i) sheet.Paste(views[i], cell * Int2(i % columns, i / columns));
    for (Pixel& pixel : sheet.Pixels()) {
        const auto over = [&](int top, int ground) {
            // A channel of 100 with alpha 128 over a ground of 230 becomes 230 - 65 = 165.
            return static_cast<uint8_t>(ground + (top - ground) * pixel.a / 255);
        };
        pixel = {over(pixel.r, Ground.r), over(pixel.g, Ground.g), over(pixel.b, Ground.b), 255};
    }
    return sheet;
}

}  // namespace

Bitmap ContactSheet::Draw(const BakeFolders& folders) const {
    const Sittings sittings(folders);
    Photographer photographer(folders.Resources());
    std::mt19937 dice(seed);
    std::vector<Bitmap> views;
    Int2 cell{0, height};
    for (const std::string& model : ModelsStartingWith(subjects, folders)) {
        fmt::print("{} {}\n", model, photographer.CountTriangles(model));
        Portrait portrait = Compose(*this, sittings, model, dice);
        // Once the sheet's frame has any number it needs all four. It replaces the doll's frame,
        // which is in metres.
        if (!frame.empty()) {
            portrait.frame = Rect::Between(Vec2(frame[0], frame[1]) / 100.0f, Vec2(frame[2], frame[3]) / 100.0f);
        }
        // The whole doll, 1.24 by 1.9, is about 261 pixels wide at a height of 400; a model
        // without a frame gets a square.
        const float shape = portrait.frame ? portrait.frame->width / portrait.frame->height : 1;
        portrait.size = {static_cast<int>(static_cast<float>(height) * shape), height};
        portrait.tilt = tilt;
        cell.x = std::max(cell.x, portrait.size.x);
        for (const float time : times) {
            // Turns change fastest, so the views of a subject at one time follow one another on
            // the sheet.
            for (const float turn : turns) {
                portrait.time = time;
                portrait.turn = turn;
                views.push_back(photographer.Take(portrait));
            }
        }
    }
    return Arrange(views, cell, columns);
}

}  // namespace Vorn
