/*
 * Turns the drawings of the pictures folder into jobs that yield PNG files. ListJobs pairs each
 * drawing with the includes of its folder; the job's run calls BakeDrawing, which rasterises the
 * drawing's frames and chooses extra outputs by its folder and name. Picture attaches density and
 * border to the PNG as texts, while the desktop icons go without them.
 */
#include "bake/picture/PictureKind.h"

#include <algorithm>

#include <fmt/core.h>

#include "bake/core/BakeFiles.h"
#include "bake/picture/Svg.h"
#include "engine/image/Png.h"

namespace Vorn {
namespace {

namespace fs = std::filesystem;

constexpr const char* BackgroundFolder = "Textures/DecorationItemBG";
constexpr const char* ThumbnailFolder = "Textures/DecorationItemBGThumbnail";
constexpr double ThumbnailWidth = 256;
constexpr double ThumbnailHeight = 360;
// A desktop's menus and task switchers look for the program's icon at these sizes, apart from the game's own 512.
constexpr const char* AppIcon = "UI/app_icon";
constexpr int DesktopIconSizes[] = {48, 64, 128, 256};

bool IsInclude(const fs::path& file) { return file.filename().string().starts_with('_'); }

BakedFile Picture(const Svg& svg, const SvgFrame& frame, fs::path path) {
    Png::Texts texts{{"Density", fmt::format("{:g}", frame.density)}};
    if (!frame.border.empty()) texts["Border"] = frame.border;
    // Appending keeps a dot that belongs to the name, where replacing the extension would cut the
    // name short.
    return BakedResource(path += ".png", Png::Encode(svg.Rasterise(frame), Png::Effort::Small, texts));
}

// The top of the background: its bottom is mostly bare ground.
SvgFrame ThumbnailOf(const SvgFrame& background) {
    // The larger ratio keeps the frame inside the background. One of 512 by 1440 units gives
    // ratios 0.5 and 0.25, so the frame is 512 by 720 units at density 0.5, which makes 256 by 360
    // pixels.
    const double density = std::max(ThumbnailWidth / background.width, ThumbnailHeight / background.height);
    return {.width = ThumbnailWidth / density, .height = ThumbnailHeight / density, .density = density};
}

BakedFiles BakeDrawing(const fs::path& source, const fs::path& folder) {
    const Svg svg(BakeFiles::Read(source), source);
    BakedFiles files;
    if (source.stem().extension() == ".sheet") {
        for (const SvgFrame& cell : svg.Cells()) files.push_back(Picture(svg, cell, folder / cell.id));
        return files;
    }
    files.push_back(Picture(svg, svg.Whole(), folder / source.stem()));
    if (folder == BackgroundFolder) {
        files.push_back(Picture(svg, ThumbnailOf(svg.Whole()), ThumbnailFolder / source.stem()));
    }
    if (folder / source.stem() == AppIcon) {
        for (const int side : DesktopIconSizes) {
            files.push_back({fmt::format("icons/{0}x{0}/apps/velvane.png", side),
                             Png::Encode(svg.Rasterise({side, side}), Png::Effort::Small)});
        }
    }
    return files;
}

std::vector<BakeJob> ListJobs(const BakeFolders& folders) {
    const fs::path root = folders.assets / "pictures";
    std::vector<fs::path> drawings;
    std::vector<fs::path> includes;
    for (const fs::path& file : BakeFiles::List(root, ".svg")) (IsInclude(file) ? includes : drawings).push_back(file);

    std::vector<BakeJob> jobs;
    for (const fs::path& source : drawings) {
        BakeJob job{.name = folders.NameOf(source), .inputs = {source}};
        // Includes count as inputs although they yield no picture, since the drawings beside them
        // may draw on them.
        std::ranges::copy_if(includes, std::back_inserter(job.inputs),
                             [&](const fs::path& include) { return include.parent_path() == source.parent_path(); });
        // Copies are captured because the job outlives this loop and the local root. For
        // UI/app_icon.svg below the root the folder is UI, the form that BakeDrawing compares with
        // its constants.
        job.run = [=] { return BakeDrawing(source, source.lexically_relative(root).parent_path()); };
        jobs.push_back(std::move(job));
    }
    return jobs;
}

}  // namespace

BakeKind PictureKind() { return {.name = "picture", .listJobs = ListJobs}; }

}  // namespace Vorn
