#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace Vorn {

/// Values by name for a renderer. The main colour tints all that it draws; the others are only kept.
class Material {
public:
    static constexpr std::string_view MainColorName = "_Color";

    /// White until it is set.
    Color MainColor() const { return FindColor(MainColorName).value_or(Color::White()); }
    void SetMainColor(Color color) { SetColor(MainColorName, color); }

    std::optional<Color> FindColor(std::string_view name) const;
    void SetColor(std::string_view name, Color color);
    std::optional<float> FindFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);

private:
    std::map<std::string, Color, std::less<>> _colors;
    std::map<std::string, float, std::less<>> _floats;
};

/// Values that lie over a material's without changing it.
class MaterialPropertyBlock : public Material {};

}  // namespace Vorn
