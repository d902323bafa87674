/*
 * Packs the resources and preference table named on the command line into a server folder, and
 * prints a count only if some file was written. Exits with 2 for a wrong argument count and 1 for
 * an exception.
 */
#include <exception>

#include <fmt/core.h>

#include "engine/assets/AssetFile.h"
#include "pack/ContentPack.h"

int main(int argc, char** argv) try {
    // `argc` includes the program's name, so 4 means no platform was given.
    if (argc != 4 && argc != 5) {
        fmt::print(stderr,
                   "Packs baked resources into the folder of a content server.\n"
                   "Usage: velvane-pack RESOURCES PREFERENCE_TABLE SERVER_FOLDER [PLATFORM]\n");
        return 2;
    }
    Vorn::ContentPack pack{.preferences = Vorn::AssetFile(argv[2]).Bytes(),
                           .bundles = Vorn::ContentPack::GameBundles(argv[1])};
    if (argc == 5) pack.platform = argv[4];
    if (const int written = pack.WriteTo(argv[3])) fmt::print("Packed {} files\n", written);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
