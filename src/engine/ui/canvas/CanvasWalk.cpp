/*
 * Walks a canvas's object tree and hands what it finds to the hooks, parents before children. Run
 * first enters the masks and filters of the canvas's ancestors, so that a canvas drawn by itself
 * is still cut and faded by what surrounds it. Visit then descends, gathering each object's
 * relevant components with PartsOf and passing opacity and touchability down by value. Enter and
 * Leave calls are nested in strict pairs, also around the whole walk.
 */
#include "engine/ui/canvas/CanvasWalk.h"

#include <algorithm>
#include <optional>

#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/render/model/MeshRenderer.h"
#include "engine/render/model/ModelGroup.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/DepthOrder.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/input/PointerHandlers.h"

namespace Vorn {
namespace {

enum class Role { None, Graphic, Renderer, Canvas, Group, Mask, DepthOrder, Models };

/// What a class of component means to a canvas.
struct Traits {
    Role role = Role::None;
    bool handlesTouches = false;
    bool filtersTouches = false;
};

template <class T>
bool Is(const Component& component) {
    return dynamic_cast<const T*>(&component) != nullptr;
}

// The first match wins, so a component has just one role here. Touch handling and filtering are
// kept apart from it, as a graphic may do those too.
Role RoleOf(const Component& component) {
    if (Is<Graphic>(component)) return Role::Graphic;
    if (Is<Renderer>(component)) return Role::Renderer;
    if (Is<Canvas>(component)) return Role::Canvas;
    if (Is<CanvasGroup>(component)) return Role::Group;
    if (Is<Mask>(component)) return Role::Mask;
    if (Is<ModelGroup>(component)) return Role::Models;
    return Is<DepthOrder>(component) ? Role::DepthOrder : Role::None;
}

}  // namespace

// Scratch space and the table of class traits, which outlive a single walk.
struct CanvasWalk::Memory {
    /// Casting is too slow to repeat for every component of every frame, so each class is looked at once.
    Traits TraitsOf(const Component& component) {
        const std::size_t index = component.Info().Index();
        if (index >= traits.size()) traits.resize(index + 1);
        std::optional<Traits>& known = traits[index];
        if (!known) {
            // The entry holds for every component of the class, so only what follows from the type
            // may go in. Whether one is enabled has to be asked of the component itself.
            known = {RoleOf(component), Is<PressHandler>(component) || Is<DragHandler>(component),
                     Is<HitFilter>(component)};
        }
        return *known;
    }

    std::vector<std::optional<Traits>> traits;          // By the index of the class's TypeInfo.
    std::vector<std::pair<float, std::size_t>> depths;  // A stack, for layers inside layers.
};

/// The components of one object that bear on all that is below it.
struct CanvasWalk::Parts {
    // Opacity multiplies down the tree: a group of 0.5 inside one of 0.5 gives 0.25. Once a group
    // lets touches through, no group below it can take them back.
    Inherited Apply(Inherited above) const {
        return group ? Inherited{above.opacity * group->Alpha(), above.touchable && group->BlocksTouches()} : above;
    }

    const Canvas* canvas = nullptr;
    const ModelGroup* models = nullptr;  ///< Enabled or not, as either groups the meshes.
    const CanvasGroup* group = nullptr;
    const Mask* mask = nullptr;
    const HitFilter* filter = nullptr;
    bool byDepth = false;
    bool hasGraphic = false;
    bool draws = false;
    bool handlesTouches = false;
};

CanvasWalk::CanvasWalk() : _memory(Runtime::Get<Memory>()) {}

void CanvasWalk::Run(const Canvas& canvas) {
    _canvas = &canvas;
    _memory.depths.clear();
    // EnterAncestors counts the model groups above the canvas, and LeaveAncestors does not take
    // them off again, so the count has to start afresh.
    _modelsAbove = 0;
    Visit(canvas.Object(), EnterAncestors(canvas.Object().Parent()));
    LeaveAncestors(canvas.Object().Parent());
}

CanvasWalk::Parts CanvasWalk::PartsOf(const SceneObject& object) {
    Parts parts;
    for (const auto& owned : object.Components()) {
        const Component* component = owned.get();
        if (component == object.Rectangle()) continue;
        const Traits traits = _memory.TraitsOf(*component);
        if (traits.role == Role::Canvas) parts.canvas = static_cast<const Canvas*>(component);
        if (traits.role == Role::Models && !parts.models) parts.models = static_cast<const ModelGroup*>(component);
        // Noted before the check for enabled components, so an object whose graphic is switched
        // off does not turn into a bare touch area.
        parts.hasGraphic |= traits.role == Role::Graphic;
        if (!component->IsActiveAndEnabled()) continue;

        if (traits.role == Role::Group) parts.group = static_cast<const CanvasGroup*>(component);
        if (traits.role == Role::Mask && object.Rectangle()) parts.mask = static_cast<const Mask*>(component);
        if (traits.filtersTouches) parts.filter = dynamic_cast<const HitFilter*>(component);
        parts.byDepth |= traits.role == Role::DepthOrder;
        parts.draws |= traits.role == Role::Graphic || traits.role == Role::Renderer;
        parts.handlesTouches |= traits.handlesTouches;
    }
    return parts;
}

CanvasWalk::Inherited CanvasWalk::EnterAncestors(const SceneObject* object) {
    if (!object) return {};
    // The recursion climbs to the top before it enters anything, so the outermost filters and
    // masks are entered first.
    const Inherited above = EnterAncestors(object->Parent());
    const Parts parts = PartsOf(*object);
    if (parts.models) ++_modelsAbove;
    if (parts.filter) EnterFilter(*parts.filter);
    if (parts.mask) EnterMask(*parts.mask);
    return parts.Apply(above);
}

void CanvasWalk::LeaveAncestors(const SceneObject* object) {
    for (; object; object = object->Parent()) {
        // The parts are gathered a second time rather than stored. They must match those found on
        // entering, or the Leave calls would not pair up.
        const Parts parts = PartsOf(*object);
        if (parts.mask) LeaveMask();
        if (parts.filter) LeaveFilter();
    }
}

void CanvasWalk::Visit(SceneObject& object, Inherited inherited) {
    if (!object.IsActive()) return;
    const Parts parts = PartsOf(object);
    const bool nested = parts.canvas && parts.canvas != _canvas;
    // A nested canvas that is disabled hides its whole subtree. One that overrides the sorting is
    // passed over here because it is drawn by itself. The canvas being run is exempt, or its own
    // walk would end at once.
    if (nested && (!parts.canvas->IsEnabled() || parts.canvas->OverridesSorting())) return;
    inherited = parts.Apply(inherited);
    // A doll is dozens of objects that hold nothing but meshes, which its roster lists without visiting each.
    if (parts.models && _modelsAbove == 0 && IsBare(parts.models->Roster()))
        return VisitModels(*parts.models, inherited);

    // The filter is entered before the object's own graphics and so applies to them. The mask is
    // entered after them and cuts only the children.
    if (parts.filter) EnterFilter(*parts.filter);
    if (parts.handlesTouches && !parts.hasGraphic && object.Rectangle()) VisitTouchArea(object, inherited);
    if (parts.draws) {
        // A second pass over the components, taken only when something draws, keeps several
        // graphics or renderers on one object in component order.
        for (const auto& component : object.Components()) {
            if (component.get() == object.Rectangle() || !component->IsActiveAndEnabled()) continue;
            const Role role = _memory.TraitsOf(*component).role;
            if (role == Role::Graphic && object.Rectangle()) VisitGraphic(static_cast<Graphic&>(*component), inherited);
            if (role == Role::Renderer) VisitRenderer(static_cast<Renderer&>(*component), inherited);
        }
    }

    if (parts.mask) EnterMask(*parts.mask);
    if (parts.models) ++_modelsAbove;
    if (parts.byDepth) {
        VisitByDepth(object, inherited);
    } else {
        for (SceneObject* child : object.Children()) Visit(*child, inherited);
    }
    if (parts.models) --_modelsAbove;
    if (parts.mask) LeaveMask();
    if (parts.filter) LeaveFilter();
}

bool CanvasWalk::IsBare(const ModelRoster& roster) {
    // Any other role, or a part in touch handling, needs the full walk for its order, its gates or
    // its touch area.
    return std::ranges::all_of(roster.Others(), [this](const Component* component) {
        const Traits traits = _memory.TraitsOf(*component);
        return (traits.role == Role::None || traits.role == Role::Models) && !traits.handlesTouches &&
               !traits.filtersTouches;
    });
}

void CanvasWalk::VisitModels(const ModelGroup& models, Inherited inherited) {
    for (const ModelRoster::Piece& piece : models.Roster().Pieces()) {
        if (piece.renderer->IsActiveAndEnabled()) VisitRenderer(*piece.renderer, inherited);
    }
}

void CanvasWalk::VisitByDepth(const SceneObject& parent, Inherited inherited) {
    auto& depths = _memory.depths;
    const auto& children = parent.Children();
    const std::size_t first = depths.size();
    // The negated z sorts the highest first, and the index settles ties. Children with z 3, -1 and
    // 3 become (-3, 0), (1, 1) and (-3, 2), and are visited as 0, 2, 1, the lowest z last and so
    // in front.
    for (std::size_t i = 0; i < children.size(); ++i) depths.emplace_back(-children[i]->LocalPosition().z, i);
    std::sort(depths.begin() + static_cast<std::ptrdiff_t>(first), depths.end());
    // Visiting a child may push its own layers onto the same stack and make it reallocate. Reading
    // by index stays valid where an iterator would not, and each level cuts the stack back to
    // where it began.
    for (std::size_t i = 0; i < children.size(); ++i) Visit(*children[depths[first + i].second], inherited);
    depths.resize(first);
}

}  // namespace Vorn
