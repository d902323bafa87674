/*
 * Turns YAML recipes into jobs that write binary glTF files. ListJobs pairs the input files and
 * resource path of each recipe with the bake function of its kind. A model bake reads the rig,
 * figure and atlas once and then writes one file for each palette. A motion bake needs just the
 * rig and a choreography.
 */
#include "bake/model/ModelKinds.h"

#include "bake/core/BakeFiles.h"
#include "bake/model/GlbWriter.h"
#include "bake/model/recipe/FigureReader.h"

namespace Vorn {
namespace {

namespace fs = std::filesystem;
using namespace Modelling;

// No skeleton setting gives a default rig. A map is an inline skeleton, and anything else is
// looked up among the library's "skeletons".
Rig ReadRig(const Library& library) {
    const std::optional<Entry> skeleton = library.Setting("skeleton");
    if (!skeleton) return {};
    return Rig(skeleton->IsMap() ? *skeleton : library.Get("skeletons", *skeleton));
}

/// `path` is the model's resource path, to which each palette adds its name.
BakedFiles BakeModel(const std::vector<fs::path>& files, const fs::path& path) {
    const Library library(files);
    const Entry recipe = library.Recipe();
    recipe.Allow({"pieces", "palettes", "skeleton", "motion", "oneSided"},
                 {"colours", "shapes", "outlines", "kits", "drawings"});
    // The order matters: the figure is read against the rig, and the atlas is laid out from the
    // figure. All three serve every palette, so palettes change colours but not geometry.
    const Rig rig = ReadRig(library);
    const Figure figure = ReadFigure(library, rig);
    const Atlas atlas(figure);

    BakedFiles baked;
    // Each call starts a fresh writer, so nothing carries over between palettes. The writer keeps
    // a reference to `rig`, which outlives it here.
    const auto write = [&](const std::string& suffix, const Palette& palette) {
        GlbWriter writer(rig);
        if (!figure.surface.triangles.empty()) {
            writer.AddMesh(path.filename().string() + suffix, MakePrimitives(figure, rig, atlas, palette),
                           atlas.IsEmpty() ? "" : atlas.Draw(palette), figure.twoSided);
        }
        if (recipe.Has("motion")) writer.AddMotion("animation_idle", Choreography(rig, recipe["motion"], std::nullopt));
        baked.push_back(BakedResource(path.string() + suffix + ".glb", writer.Finish()));
    };
    // For a model "hat", palettes "red" and "blue" give hat_red.glb and hat_blue.glb but no
    // hat.glb. Without palettes, hat.glb is the one file.
    if (!recipe.Has("palettes")) {
        write("", Palette(library, std::nullopt));
        return baked;
    }
    for (const auto& [name, colours] : recipe["palettes"].Members()) write("_" + name, Palette(library, colours));
    return baked;
}

BakedFiles BakeMotion(const std::vector<fs::path>& files, const fs::path& path) {
    const Library library(files);
    const Rig rig = ReadRig(library);
    GlbWriter writer(rig);
    writer.AddMotion(path.filename().string(), Choreography(rig, library.Recipe(), library.Setting("stance")));
    // The slash binds first and += adds no separator, so the path "wave" becomes
    // AvatarAnimation/wave.glb.
    return {BakedResource("AvatarAnimation" / path += ".glb", writer.Finish())};
}

/// A job for each recipe below `root`. `shared` are read by all of them, after the shared files of their own folders.
std::vector<BakeJob> ListJobs(const BakeFolders& folders, const fs::path& root, const std::vector<fs::path>& shared,
                              decltype(BakeModel)* bake) {
    std::vector<BakeJob> jobs;
    for (const fs::path& recipe : BakeFiles::List(root, ".yaml")) {
        // A leading underscore marks a file that others read, such as _doll.yaml, and not a recipe
        // of its own.
        if (recipe.filename().string().starts_with('_')) continue;
        std::vector<fs::path> files = Library::FilesFor(recipe, root);
        files.insert(files.end(), shared.begin(), shared.end());
        const fs::path path = recipe.lexically_relative(root).replace_extension();
        // The lambda copies `files` and `path`, because both are gone by the time the job runs.
        jobs.push_back({.name = folders.NameOf(recipe), .inputs = files, .run = [=] { return bake(files, path); }});
    }
    return jobs;
}

}  // namespace

BakeKind ModelKind() {
    return {.name = "model", .listJobs = [](const BakeFolders& folders) {
                return ListJobs(folders, folders.assets / "models", {}, BakeModel);
            }};
}

BakeKind MotionKind() {
    return {.name = "motion", .listJobs = [](const BakeFolders& folders) {
                return ListJobs(folders, folders.assets / "motions", {folders.assets / "models/_doll.yaml"},
                                BakeMotion);
            }};
}

}  // namespace Vorn
