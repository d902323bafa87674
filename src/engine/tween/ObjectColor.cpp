/*
 * Reads and writes one colour through whichever component an object has, asking for a Renderer
 * before a Graphic. The property matters only on the Renderer path.
 */
#include "engine/tween/ObjectColor.h"

#include "engine/render/Renderer.h"
#include "engine/ui/graphics/Graphic.h"

namespace Vorn::ObjectColor {

namespace {

std::string_view OrMain(std::string_view property) { return property.empty() ? Material::MainColorName : property; }

}  // namespace

Color Get(const SceneObject& object, std::string_view property) {
    if (const auto* renderer = object.GetComponent<Renderer>()) {
        // A material without that colour reads as white.
        return renderer->GetMaterial().FindColor(OrMain(property)).value_or(Color::White());
    }
    const auto* graphic = object.GetComponent<Graphic>();
    return graphic ? graphic->GetColor() : Color::White();
}

void Set(SceneObject& object, Color color, std::string_view property) {
    if (auto* renderer = object.GetComponent<Renderer>()) {
        renderer->GetMaterial().SetColor(OrMain(property), color);
    } else if (auto* graphic = object.GetComponent<Graphic>()) {
        graphic->SetColor(color);
    }
}

// Reads the main colour first so that red, green and blue survive; only the alpha changes.
void SetAlpha(SceneObject& object, float alpha) { Set(object, Get(object).WithAlpha(alpha)); }

}  // namespace Vorn::ObjectColor
