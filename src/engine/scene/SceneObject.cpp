/*
 * Keeps the tree of objects and decides which of them are active. Waking, hiding, reparenting and
 * destroying first change flags or links, then call RefreshActive, which settles a whole subtree
 * before any component hears of it. Handlers may change the tree, so the loops that call them hold
 * Refs and skip what has gone. Destruction disables all the trees, then ends their components, and
 * only then does Free unlink the objects and hand them to the World.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/TypeName.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"

namespace Vorn {
namespace {

/// For loops whose handlers may destroy what is still to come.
std::vector<Ref<SceneObject>> RefsTo(const std::vector<SceneObject*>& objects) {
    return {objects.begin(), objects.end()};
}

}  // namespace

void SceneObject::Describe(Type<SceneObject>& type) { type.Method("SetActive", &SceneObject::SetActive); }

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}
SceneObject::~SceneObject() = default;

SceneObject& SceneObject::CreateAsleep(std::string name, SceneObject* parent) {
    if (parent && !parent->IsAlive()) throw std::logic_error("cannot put " + name + " under a destroyed object");
    auto* object = new SceneObject(std::move(name));  // The tree owns it from here, until Free.
    object->_asleep = true;
    object->_parent = parent;
    object->_layer = parent ? parent->_layer : 0;
    // Siblings chooses the list by _parent, which must therefore be set by now.
    object->Siblings().push_back(object);
    if (parent) parent->MarkReshaped();
    return *object;
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object = CreateAsleep(std::move(name), parent);
    Wake({&object});
    return object;
}

void SceneObject::Wake(const std::vector<SceneObject*>& objects) {
    // All flags are cleared before the refresh, which would stop at an object still asleep and
    // leave everything below it inactive.
    for (const SceneObject* root : objects) root->ForEach([](SceneObject& object) { object._asleep = false; });
    RefreshActive(objects);
}

void SceneObject::Destroy() {
    // A handler that destroys its object again while it is ending changes nothing.
    if (!_ending) DestroyAll({this});
}

void SceneObject::DestroyAll(const std::vector<SceneObject*>& objects) {
    const auto doomed = RefsTo(objects);
    // Marking the roots is enough to put whole trees to sleep, since a child is active only under
    // an active parent.
    for (SceneObject* object : objects) object->_ending = true;
    RefreshActive(objects);
    for (const auto& object : doomed) {
        if (object) object->EndComponents();
    }
    for (const auto& object : doomed) {
        if (object) object->Free();
    }
}

void SceneObject::EndComponents() {
    // Refs, because OnDestroy may remove other components of this object and so change the list.
    std::vector<Ref<Component>> components;
    for (const auto& component : _components) components.emplace_back(component.get());
    for (const auto& component : components) {
        if (component) component->End();
    }
    // A handler may rescue a child by giving it another parent, as a pool does.
    for (const auto& child : RefsTo(_children)) {
        if (child && child->_parent == this) child->EndComponents();
    }
}

// Each child's Free takes it out of _children, which ends the loop. Components are only marked and
// untracked here; their handlers have had their turn in EndComponents.
void SceneObject::Free() {
    _ending = true;
    while (!_children.empty()) _children.back()->Free();
    for (const auto& component : _components) {
        component->_ending = true;
        component->Untrack();
    }
    // Needs _parent, which tells in whose list this stands, so the link is cleared afterwards.
    std::erase(Siblings(), this);
    if (_parent) _parent->MarkReshaped();
    _parent = nullptr;
    Untrack();
    World::Instance().Bury(std::unique_ptr<Tracked>(this));
}

std::string SceneObject::Path() const { return (_parent ? _parent->Path() : "") + "/" + _name; }

void SceneObject::SetActive(bool active) {
    // Under an inactive parent this only records the flag, and the object wakes with the parent.
    if (std::exchange(_activeSelf, active) != active) RefreshActive({this});
}

// Reads the parent's settled state, so parents have to be updated before their children.
bool SceneObject::ShouldBeActive() const {
    return _activeSelf && !_asleep && !_ending && (!_parent || _parent->_active);
}

void SceneObject::SpreadActive(std::vector<Ref<Component>>& changed) {
    // Where the state already fits, nothing below can change either. When a parent wakes, a child
    // with its own flag off is skipped with all it holds.
    if (_active == ShouldBeActive()) return;
    _active = !_active;
    for (const auto& component : _components) changed.emplace_back(component.get());
    for (SceneObject* child : _children) child->SpreadActive(changed);
}

void SceneObject::RefreshActive(const std::vector<SceneObject*>& objects) {
    // All flags are settled before any handler runs, so a handler sees a tree that is consistent.
    std::vector<Ref<Component>> changed;
    for (SceneObject* object : objects) object->SpreadActive(changed);
    if (changed.empty()) return;

    // The objects of one call all wake or all go to sleep.
    if (changed.front()->Object()._active) {
        // A pass of its own, so that every component has been created before the first OnEnable.
        for (const auto& component : changed) {
            if (component) component->Create();
        }
    }
    for (const auto& component : changed) {
        // Refresh reads the flags again, so a component whose object was hidden during the first
        // pass is not enabled.
        if (component) component->Refresh();
    }
}

void SceneObject::MakePersistent() {
    SetParent(nullptr, Keep::World);
    // Set last because SetParent clears it.
    _persistent = true;
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : World::Instance()._roots;
}

// Takes one name up to the slash and leaves the rest to that child. Of children with the same name
// only the first is searched.
SceneObject* SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const auto child = std::ranges::find(_children, path.substr(0, slash), &SceneObject::_name);
    if (child == _children.end()) return nullptr;
    return slash == std::string_view::npos ? *child : (*child)->Find(path.substr(slash + 1));
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (parent == _parent || _ending) return;
    // IsWithin is true for the object itself as well, so this rules out every cycle.
    if (parent && (!parent->IsAlive() || parent->IsWithin(*this))) {
        throw std::logic_error(Path() + " cannot go under " + parent->Path());
    }
    // Read before the links change, as afterwards they would be worked out from the new parent.
    const Vec3 position = WorldPosition();
    const Quat rotation = WorldRotation();
    const Vec3 scale = WorldScale();

    std::erase(Siblings(), this);
    if (_parent) _parent->MarkReshaped();
    _parent = parent;
    _persistent = false;
    Siblings().push_back(this);
    if (_parent) _parent->MarkReshaped();
    // The cached matrices here and below still belong to the old parent.
    MarkMoved();

    if (keep == Keep::World) {
        SetWorldPosition(position);
        SetWorldRotation(rotation);
        const Vec3 inherited = parent ? parent->WorldScale() : Vec3(1);
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 2 under a parent of 4 becomes 0.5 locally. On an axis where the
            // parent's scale is 0 the local scale stays, since nothing can be divided by it.
            if (inherited[axis] != 0) _scale[axis] = scale[axis] / inherited[axis];
        }
    }
    // Comes last, so handlers find the object in its final place.
    RefreshActive({this});
}

std::size_t SceneObject::SiblingIndex() const {
    return static_cast<std::size_t>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = Siblings();
    // The index counts places without this object: in [A, B, C], moving A to 2 gives [B, C, A].
    if (std::erase(siblings, this) == 0) return;
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
    if (_parent) _parent->MarkReshaped();
}

void SceneObject::MarkReshaped() {
    ++_shapeVersion;
    // A change counts for every ancestor too, so each can tell from its own number whether
    // something below it changed.
    for (SceneObject* object = this; object; object = object->_parent) ++object->_treeVersion;
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component, const TypeInfo& info) {
    Component& added = *_components.emplace_back(std::move(component));
    MarkReshaped();
    // The back pointers are set before Create and Refresh, which rely on them.
    added._object = this;
    added._info = &info;
    if (auto* rectangle = dynamic_cast<RectTransform*>(&added)) {
        _rectangle = rectangle;
        MarkMoved();
    }
    // On an inactive object both steps wait until RefreshActive wakes it.
    if (_active) {
        added.Create();
        added.Refresh();
    }
    return added;
}

// Gives the class the object really has, not Component. It is defined here because typeid needs
// the full class, which the header only declares.
const std::type_info& SceneObject::ClassOf(const Component& component) { return typeid(component); }

void SceneObject::ThrowMissingComponent(const std::type_info& type) const {
    throw std::logic_error(Path() + " has no " + TypeName(type));
}

}  // namespace Vorn
