/*
 * Lists one bake job for each score under the sound folder; the job reads the score, mixes it down
 * and encodes it only when it is run.
 */
#include "bake/sound/SoundKind.h"

#include "bake/core/BakeFiles.h"
#include "bake/sound/Mixdown.h"
#include "bake/sound/OggVorbis.h"
#include "engine/core/Yaml.h"

namespace Vorn {
namespace {

namespace fs = std::filesystem;

Value ReadYaml(const fs::path& file) { return Yaml::Parse(BakeFiles::Read(file), file.string()); }

std::vector<BakeJob> ListJobs(const BakeFolders& folders) {
    const fs::path root = folders.assets / "sound";
    const fs::path instruments = root / "Instruments.yaml";
    std::vector<BakeJob> jobs;
    for (const fs::path& source : BakeFiles::List(root, ".yaml")) {
        if (source == instruments) continue;
        const fs::path target = "Sound" / source.lexically_relative(root).replace_extension(".ogg");
        // The paths are captured by copy, because the job outlives this function's variables. The
        // instruments are an input of each job, as each score is read with them.
        jobs.push_back({.name = folders.NameOf(source), .inputs = {source, instruments}, .run = [=] {
                            const Score score = Score::Read(ReadYaml(source), ReadYaml(instruments));
                            return BakedFiles{BakedResource(target, EncodeOggVorbis(Mixdown(score)))};
                        }});
    }
    return jobs;
}

}  // namespace

BakeKind SoundKind() { return {.name = "sound", .listJobs = ListJobs}; }

}  // namespace Vorn
