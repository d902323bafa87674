/*
 * Fits a root canvas to the view of its camera, decides which canvases are shown and in what
 * order, and paints one by walking through it. Creation, enabling, each update, a change of camera
 * and FitTo all end in LayOut, which leaves a canvas that is not a root alone. The bound camera is
 * that of the outermost canvas; without one, the last of Camera::All() draws.
 */
#include "engine/ui/canvas/Canvas.h"

#include <algorithm>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/EnabledList.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/CanvasWalk.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/input/EventSystem.h"

namespace Vorn {
namespace {

constexpr float DefaultViewHeight = 12.8F;

class PaintingWalk final : public CanvasWalk {
public:
    PaintingWalk(Painter& painter, float canvasScale) : _painter(painter), _canvasScale(canvasScale) {}

private:
    void VisitGraphic(Graphic& graphic, Inherited inherited) override {
        if (inherited.opacity <= 0 || graphic.ShownColor().a <= 0) return;
        // One painter serves the whole walk, so the opacity is set anew before each thing is
        // drawn.
        _painter.SetOpacity(inherited.opacity);
        graphic.Paint(_painter, _canvasScale);
    }
    void VisitRenderer(Renderer& renderer, Inherited inherited) override {
        if (inherited.opacity <= 0) return;
        _painter.SetOpacity(inherited.opacity);
        renderer.Draw(_painter);
    }
    void VisitModels(const ModelGroup& models, Inherited inherited) override {
        if (inherited.opacity <= 0) return;
        _painter.SetOpacity(inherited.opacity);
        _painter.Draw(models);
    }
    void EnterMask(const Mask& mask) override {
        // The clip holds until LeaveMask pops it, so the two calls must come in pairs.
        _painter.PushClip(mask.Object().WorldMatrix(), mask.Object().Rectangle()->LocalRect(), mask.Radius());
    }
    void LeaveMask() override { _painter.PopClip(); }

    Painter& _painter;
    float _canvasScale;
};

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.Base<Drawable>().Field("camera", &Canvas::_camera).Field("overrideSorting", &Canvas::_overrideSorting);
}

Canvas* Canvas::RootOf(const SceneObject& object) {
    // Parents are asked first, so the outermost canvas wins over nearer ones. The result is null
    // if neither the object nor anything above it has one.
    Canvas* outer = object.Parent() ? RootOf(*object.Parent()) : nullptr;
    return outer ? outer : object.GetComponent<Canvas>();
}

void Canvas::ListShown(std::vector<Canvas*>& canvases) {
    const std::vector<Camera*> cameras = Camera::All();
    const auto place = [&cameras](const Canvas* canvas) {
        // Compared from left to right: camera, layer, order, and then depth, where the greater z
        // comes first. A camera that is not in the list gives the end iterator and sorts last.
        return std::tuple(std::ranges::find(cameras, canvas->DrawingCamera()), canvas->SortingLayer(),
                          canvas->SortingOrder(), -canvas->Object().WorldPosition().z);
    };
    canvases.clear();
    for (Canvas* canvas : EnabledList<Canvas>::Instance().Members()) {
        // Inserting at the upper bound keeps canvases of equal place in the order of the enabled
        // list.
        if (canvas->IsShown()) canvases.insert(std::ranges::upper_bound(canvases, place(canvas), {}, place), canvas);
    }
}

Camera* Canvas::GetCamera() const { return RootOf(Object())->_camera.Get(); }

void Canvas::SetCamera(Camera* camera) {
    _camera = camera;
    LayOut(Screen::Instance().size);
}

Rect Canvas::View(Int2 targetSize) const {
    const Camera* camera = DrawingCamera();
    return camera ? camera->View(targetSize) : DefaultView(targetSize);
}

Rect Canvas::DefaultView(Int2 targetSize) {
    // The height is fixed and the width follows the target's shape: 1280 by 640 pixels give a
    // factor of 0.01 and a half size of 12.8 by 6.4.
    const Vec2 half = Vec2(targetSize) * (DefaultViewHeight / 2 / static_cast<float>(targetSize.y));
    return Rect::Between(-half, half);
}

void Canvas::LayOut(Int2 targetSize) {
    if (!IsRoot()) return;
    SceneObject& object = Object();
    RectTransform& rectangle = object.Rectangle() ? *object.Rectangle() : object.AddComponent<RectTransform>();
    const auto* scaler = GetComponent<CanvasScaler>();
    const Vec2 size =
        Vec2(targetSize) / (scaler ? scaler->ScaleFactor(targetSize) : CanvasScaler().ScaleFactor(targetSize));
    const Rect view = View(targetSize);
    // The heights alone set the scale, the same on all axes: a canvas 640 high in a view 12.8 high
    // gets 0.02.
    const Vec3 scale(view.height / size.y);

    // Each of these setters makes everything below work out its place again.
    if (rectangle.Size() != size) rectangle.SetSize(size);
    if (rectangle.Pivot() != Vec2(0.5F)) rectangle.SetPivot(Vec2(0.5F));
    if (object.LocalScale() != scale) object.SetLocalScale(scale);
    const Vec3 position = object.WorldPosition();
    // The depth is kept, because ListShown sorts by it.
    if (Vec2(position) != view.Center()) object.SetWorldPosition(Vec3(view.Center(), position.z));
}

bool Canvas::IsDrawnBy(const Camera& camera) const { return DrawingCamera() == &camera && IsShown(); }

void Canvas::FitTo(const Camera& /*camera*/, Int2 targetSize) { LayOut(targetSize); }

// LayOut scales only root canvases, so a nested one has to paint with the scale of its root.
void Canvas::Draw(Painter& painter) { PaintingWalk(painter, RootOf(Object())->Object().LocalScale().x).Run(*this); }

void Canvas::OnCreate() {
    EventSystem::Instance();  // Nothing listens to touches until there is something to touch.
    LayOut(Screen::Instance().size);
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    EnabledList<Canvas>::Instance().Add(*this);
    LayOut(Screen::Instance().size);
}

void Canvas::OnUpdate() { LayOut(Screen::Instance().size); }

void Canvas::OnDisable() {
    EnabledList<Canvas>::Instance().Remove(*this);
    Drawable::OnDisable();
}

bool Canvas::IsShown() const {
    for (const SceneObject* above = Object().Parent(); above; above = above->Parent()) {
        const auto* outer = above->GetComponent<Canvas>();
        // Below another canvas, this one is shown by itself only if it overrides the sorting and
        // every canvas above it is enabled.
        if (outer && (!_overrideSorting || !outer->IsEnabled())) return false;
    }
    const Camera* camera = GetCamera();
    // With no camera bound it still counts as shown, even if there is no camera at all; View then
    // falls back to DefaultView.
    return !camera || camera->IsActiveAndEnabled();
}

Camera* Canvas::DrawingCamera() const {
    if (Camera* bound = GetCamera()) return bound;
    const std::vector<Camera*> cameras = Camera::All();
    return cameras.empty() ? nullptr : cameras.back();
}

}  // namespace Vorn
