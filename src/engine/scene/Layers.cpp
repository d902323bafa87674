/*
 * Turns layer names into indexes, which are their positions in the lists of the "Layers" resource.
 * Every lookup goes through Names, which asks Assets for the resource and falls back to the
 * defaults when there is none. The two Find functions leave an unknown name to the caller, and the
 * two Index functions turn the same result into an exception.
 */
#include "engine/scene/Layers.h"

#include <algorithm>

#include "engine/assets/Assets.h"

namespace Vorn::Layers {
namespace {

struct LayerNames {
    static void Describe(Type<LayerNames>& type) {
        type.Field("layers", &LayerNames::layers).Field("sortingLayers", &LayerNames::sortingLayers);
    }

    std::vector<std::string> layers{"Default"};
    std::vector<std::string> sortingLayers{"Default"};
};

const LayerNames& Names() {
    static const LayerNames defaults;
    const auto listed = Assets::Instance().Load<LayerNames>("Layers");
    return listed ? *listed : defaults;
}

// The first match counts, so a repeated name gets the lower index: in [Default, Back, Back] "Back"
// is 1.
std::optional<int> Position(const std::vector<std::string>& names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? std::nullopt : std::optional(static_cast<int>(found - names.begin()));
}

int Required(std::optional<int> index, std::string_view name) {
    if (!index) throw DataError("unknown layer '" + std::string(name) + "'");
    return *index;
}

}  // namespace

std::optional<int> Find(std::string_view name) { return Position(Names().layers, name); }
std::optional<int> FindSorting(std::string_view name) { return Position(Names().sortingLayers, name); }
int Index(std::string_view name) { return Required(Find(name), name); }
int SortingIndex(std::string_view name) { return Required(FindSorting(name), name); }

}  // namespace Vorn::Layers
