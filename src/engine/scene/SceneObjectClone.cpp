/*
 * Copies a scene object with what lies below it in three passes: the tree is built asleep,
 * references that point into the original tree are turned to the copies, and only then is the
 * clone woken. CloneAsleep fills a list of original and copy pairs as it descends, and Redirect
 * looks references up in it. Both refusals in Clone come before the first object is created, so
 * they leave nothing half built.
 */
#include <stdexcept>
#include <unordered_map>

#include "engine/core/FrameJournal.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/SceneObject.h"

namespace Vorn {
namespace {

class Redirect final : public RefVisitor {
public:
    explicit Redirect(const std::vector<std::pair<const Tracked*, Tracked*>>& copies)
        : _copies(copies.begin(), copies.end()) {}

    void VisitRef(RefBase& ref) override {
        // A target outside the cloned tree is not in the map, so the clone goes on sharing it with
        // the original.
        if (const auto copy = _copies.find(ref.Target()); copy != _copies.end()) ref = RefBase(copy->second);
    }

private:
    std::unordered_map<const Tracked*, Tracked*> _copies;
};

}  // namespace

SceneObject& SceneObject::Clone(SceneObject* parent) const {
    const FrameJournal::Note note("clone objects");
    if (parent && parent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be cloned into itself");
    // CloneAsleep uses the result of Find directly, so the types are looked up here before
    // anything is built.
    for (const Component* component : GetComponentsInChildren<Component>()) {
        const std::string& type = component->Info().Name();
        if (!ComponentTypes::Instance().Find(type)) throw std::logic_error(type + " is not among the ComponentTypes");
    }

    std::vector<std::pair<const Tracked*, Tracked*>> copies;
    SceneObject& clone = CloneAsleep(parent, copies);
    Redirect redirect(copies);
    for (Component* component : clone.GetComponentsInChildren<Component>()) {
        // The cast to void* gives the start of the most derived object, whichever base the pointer
        // is typed as.
        component->Info().Visit(dynamic_cast<void*>(component), redirect);
    }
    Wake({&clone});
    return clone;
}

SceneObject& SceneObject::CloneAsleep(SceneObject* parent,
                                      std::vector<std::pair<const Tracked*, Tracked*>>& copies) const {
    SceneObject& copy = CreateAsleep(_name, parent);
    copies.emplace_back(this, &copy);
    copy._tag = _tag;
    copy._layer = _layer;
    copy._activeSelf = _activeSelf;
    copy._offset = _offset;
    copy._rotation = _rotation;
    copy._scale = _scale;

    for (const auto& original : _components) {
        const TypeInfo& info = original->Info();
        Component& component = copy.AddComponent(ComponentTypes::Instance().Find(info.Name())->make(), info);
        copies.emplace_back(original.get(), &component);
        component._enabled = original->_enabled;
        info.Copy(dynamic_cast<const void*>(original.get()), dynamic_cast<void*>(&component));
    }
    for (const SceneObject* child : _children) child->CloneAsleep(&copy, copies);
    return copy;
}

}  // namespace Vorn
