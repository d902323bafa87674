/*
 * A command-line tool that bakes models and motions and then draws a contact sheet of the chosen
 * ones into a PNG file. The options are bound straight to the fields of the sheet and of the bake,
 * so whatever is not given keeps the field's own default. The bake has to finish first, as the
 * sheet is drawn from the same folders. Any failure is printed to stderr and gives the exit code
 * 1.
 */
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/core.h>

#include "bake/core/BakeFiles.h"
#include "bake/core/Baker.h"
#include "bake/model/ModelKinds.h"
#include "bake/studio/ContactSheet.h"
#include "engine/image/Png.h"

int main(int argc, char** argv) {
    // It bakes into a folder of its own, since a bake clears out the files of the kinds that it is not given.
    Vorn::BakeOptions options{.folders = {VELVANE_ASSETS_DIR, VELVANE_SHEET_DIR}};
    Vorn::ContactSheet sheet;
    std::filesystem::path picture;

    CLI::App app("Bakes the models and motions that changed, then draws a contact sheet of some.");
    app.add_option("picture", picture, "The PNG file to write")->required();
    app.add_option("subjects", sheet.subjects, "Starts of resource paths: Parts/H/, Pet/cat, AvatarAnimation/")
        ->required();
    app.add_option("--with", sheet.with, "Indexes of parts to put on first")->delimiter(',');
    app.add_flag("--boy", sheet.boy, "Dress the boy in what is not just for girls");
    app.add_flag("--random", sheet.random, "Start from random outfits");
    app.add_option("--seed", sheet.seed, "Picks other random outfits");
    app.add_option("--motion", sheet.motion, "The motion to show parts in");
    app.add_option("--times", sheet.times, "Seconds into the motion")->delimiter(',');
    app.add_option("--turns", sheet.turns, "Degrees to turn by")->delimiter(',');
    app.add_option("--tilt", sheet.tilt, "Degrees to look from above");
    // One argument such as `-50,0,50,180` is split into the four edges, and another count is
    // refused.
    app.add_option("--frame", sheet.frame, "Left, bottom, right, top, in centimetres")->delimiter(',')->expected(4);
    app.add_option("--height", sheet.height, "Of one view, in pixels")->check(CLI::Range(16, 2048));
    app.add_option("--columns", sheet.columns, "Views in a row")->check(CLI::PositiveNumber);
    // The environment variable counts only when the option is not given.
    app.add_option("--cache", options.cache, "Share baked files through this folder")->envname("VELVANE_BAKE_CACHE");
    // Returns from main on a bad argument or on `--help`, so nothing is baked then.
    CLI11_PARSE(app, argc, argv);

    const Vorn::BakeReport report = Vorn::Bake({Vorn::ModelKind(), Vorn::MotionKind()}, options);
    // Prints every error before giving up, so that one run shows them all, and no sheet is drawn
    // after a failed bake.
    for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
    if (!report.errors.empty()) return 1;
    try {
        Vorn::BakeFiles::Write(picture, Vorn::Png::Encode(sheet.Draw(options.folders)));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
