/*
 * Lists a bake job for each portrait and thumbnail. The portraits are first gathered from several
 * sources into one map by resource path, and each entry then becomes a job with its fingerprint,
 * its model files and a function that renders it. All the jobs share one photographer, and with it
 * the loaded models and the studio.
 */
#include "bake/studio/PortraitKind.h"

#include "bake/core/BakeFiles.h"
#include "bake/studio/Photographer.h"
#include "bake/studio/Sittings.h"
#include "engine/image/Png.h"

namespace Vorn {
namespace {

namespace fs = std::filesystem;

// With the folder `a`, the file `a/b/c.yaml` gives `b/c`.
std::string Stem(const fs::path& file, const fs::path& folder) {
    return file.lexically_relative(folder).replace_extension().generic_string();
}

/// By the resource path of each picture. Rows that share a thumbnail get that of the first.
std::map<std::string, Portrait> ListPortraits(const BakeFolders& folders) {
    const Sittings sittings(folders);
    // Neither `emplace` nor `merge` replaces an entry, so the order of the sources below is their
    // priority: a portrait file wins over a stage's doll, and that over a thumbnail made from the
    // tables.
    std::map<std::string, Portrait> portraits;
    for (const fs::path& file : BakeFiles::List(folders.assets / "portraits", ".yaml")) {
        // A leading underscore marks a file that is no portrait, such as the `_thumbnails.yaml`
        // that Sittings reads.
        if (file.filename().string().starts_with('_')) continue;
        portraits.emplace(Stem(file, folders.assets / "portraits"), sittings.Read(file));
    }
    for (const fs::path& file : BakeFiles::List(folders.assets / "authored/StagePreset", ".yaml"))
        portraits.merge(sittings.ReadStage(file));
    for (const Wardrobe::Part& part : sittings.GetWardrobe().Parts()) {
        Portrait doll = sittings.Doll(part.gender);
        doll.Wear(part);
        // A set that also covers the hair is framed by settings of its own.
        const bool needsHead = part.Tab() == "Set" && part.Overlaps({.slots = {"Hair"}});
        portraits.emplace(part.thumbnail, sittings.Thumbnail(doll, needsHead ? "SetWithHair" : part.Tab(), part.model));
    }
    for (const Wardrobe::Motion& motion : sittings.GetWardrobe().Motions()) {
        Portrait doll = sittings.Doll(motion.gender);
        doll.motion = "AvatarAnimation/" + motion.clip;
        portraits.emplace(motion.thumbnail, sittings.Thumbnail(doll, "Motion", doll.motion));
    }
    for (const std::string kind : {"Pet", "Vehicle"}) {
        for (const fs::path& file : BakeFiles::List(folders.Resources() / kind, ".glb")) {
            const std::string model = Stem(file, folders.Resources());
            // The model `Pet/cat` gets `Textures/PetThumbnail/cat`: cutting off the kind leaves
            // the slash in place.
            portraits.emplace("Textures/" + kind + "Thumbnail" + model.substr(kind.size()),
                              sittings.Thumbnail({.model = model}, kind, model));
        }
    }
    return portraits;
}

std::vector<BakeJob> ListJobs(const BakeFolders& folders) {
    const auto photographer = std::make_shared<Photographer>(folders.Resources());
    std::vector<BakeJob> jobs;
    for (const auto& [path, portrait] : ListPortraits(folders)) {
        BakeJob& job = jobs.emplace_back(BakeJob{.name = path, .settings = portrait.Fingerprint()});
        for (const std::string& model : portrait.Models()) job.inputs.push_back(photographer->FileOf(model));
        // Copies the path and the portrait, since the map they come from is gone once the loop
        // ends and the job runs later.
        job.run = [photographer, path = path, portrait = portrait] {
            return BakedFiles{BakedResource(path + ".png", Png::Encode(photographer->Take(portrait)))};
        };
    }
    return jobs;
}

}  // namespace

BakeKind PortraitKind() { return {.name = "portrait", .stage = BakeStage::Drawn, .listJobs = ListJobs}; }

}  // namespace Vorn
