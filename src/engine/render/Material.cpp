/*
 * Stores colours and numbers by name, and looks both up through one template that gives nothing,
 * rather than a default, for a name never set.
 */
#include "engine/render/Material.h"

namespace Vorn {

namespace {

template <class Map>
std::optional<typename Map::mapped_type> Find(const Map& values, std::string_view name) {
    // The maps compare with std::less<>, so the view is searched for without a std::string being
    // made.
    const auto found = values.find(name);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

std::optional<Color> Material::FindColor(std::string_view name) const { return Find(_colors, name); }

void Material::SetColor(std::string_view name, Color color) { _colors[std::string(name)] = color; }

std::optional<float> Material::FindFloat(std::string_view name) const { return Find(_floats, name); }

void Material::SetFloat(std::string_view name, float value) { _floats[std::string(name)] = value; }

}  // namespace Vorn
