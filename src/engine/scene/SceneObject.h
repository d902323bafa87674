#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/describe/Type.h"

namespace Vorn {

class Component;
class RectTransform;

/// What stays as it is when an object gets another parent.
enum class Keep { Local, World };

/// A node of the scene: a name, a transform, an active flag, components and children. The World owns it; hold it by
/// Ref.
class SceneObject final : public Tracked {
public:
    static void Describe(Type<SceneObject>& type);

    /// A new active object, last among the parent's children or at the top of the scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// A copy of this tree with its described fields, under `parent` with the same local values. References into the
    /// tree point at the copies; the others stay.
    SceneObject& Clone(SceneObject* parent = nullptr) const;
    /// Disables and destroys this tree at once and empties every reference to it. The memory lasts to the end of the
    /// frame, so a handler may destroy its own object and return.
    void Destroy();
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "/Menu/Top/Settings"
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// An index of Layers.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool IsActiveSelf() const { return _activeSelf; }
    /// Active with all its ancestors.
    bool IsActive() const { return _active; }
    void SetActive(bool active);

    /// Moves this to the top level and lets it survive scene changes.
    void MakePersistent();

    // The tree.
    SceneObject* Parent() const { return _parent; }
    /// Copy the list before a loop that adds, moves or destroys children.
    const std::vector<SceneObject*>& Children() const { return _children; }
    /// Throws std::out_of_range.
    SceneObject& Child(std::size_t index) const { return *_children.at(index); }
    /// The descendant at "Child/Grandchild", active or not; null when there is none.
    SceneObject* Find(std::string_view path) const;
    /// This, or anything below it, is `ancestor`'s.
    bool IsWithin(const SceneObject& ancestor) const;
    /// Changes whenever this object or one below it gains or loses a child or a component, or has its children
    /// reordered; so a list of what is below stays good while it holds.
    std::uint64_t TreeVersion() const { return _treeVersion; }
    /// The same for every tree at once.
    static std::uint64_t ShapeVersion() { return _shapeVersion; }
    /// Becomes the parent's last child; naming the present parent changes nothing. Null is the top level.
    void SetParent(SceneObject* parent, Keep keep = Keep::Local);
    std::size_t SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(std::size_t index);

    // The transform. Angles are in degrees.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return _rotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEuler() const { return ToEuler(_rotation); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalScale(Vec3 scale);

    Vec3 WorldPosition() const { return Vec3(WorldMatrix()[3]); }
    void SetWorldPosition(Vec3 position);
    Quat WorldRotation() const;
    void SetWorldRotation(Quat rotation);
    /// The product of the local scales down to here, which is exact unless a turn lies between unequal ones.
    Vec3 WorldScale() const;
    const Mat4& WorldMatrix() const {
        if (_moved) UpdateWorldMatrix();
        return _worldMatrix;
    }
    Vec3 LocalToWorld(Vec3 point) const { return Vec3(WorldMatrix() * Vec4(point, 1)); }
    /// An axis that a scale of 0 has flattened comes back as 0.
    Vec3 WorldToLocal(Vec3 point) const;

    /// Its canvas rectangle, or null.
    RectTransform* Rectangle() const { return _rectangle; }

    // Components, in the order they were added. T may be an interface.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// On an active object the component is created and enabled before this returns.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(std::make_unique<T>(), TypeOf<T>()));
    }
    Component& AddComponent(std::unique_ptr<Component> component, const TypeInfo& info);

    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if constexpr (std::is_final_v<T>) {
                // Nothing derives from it, so its own type is the only match, and far quicker to compare than to cast.
                if (ClassOf(*component) == typeid(T)) return static_cast<T*>(component.get());
            } else if (T* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }
    /// Throws std::logic_error when there is none.
    template <class T>
    T& RequireComponent() const {
        T* found = GetComponent<T>();
        if (!found) ThrowMissingComponent(typeid(T));
        return *found;
    }
    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }
    /// On this object and below it, active or not, parents first.
    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> found;
        ForEach([&found](const SceneObject& object) {
            for (const auto& component : object._components) {
                if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
            }
        });
        return found;
    }

    /// Visits this object and all below it, parents first. The visitor must leave the tree's shape alone.
    template <class Visitor>
    void ForEach(Visitor&& visit) const {
        visit(const_cast<SceneObject&>(*this));
        for (const SceneObject* child : _children) child->ForEach(visit);
    }

private:
    friend class Component;
    friend class RectTransform;
    friend class SceneBuilder;
    friend class World;

    explicit SceneObject(std::string name);
    /// An object that stays inactive, whatever its flag, until Wake.
    static SceneObject& CreateAsleep(std::string name, SceneObject* parent);
    static void Wake(const std::vector<SceneObject*>& objects);
    /// Every component of these trees hears of its end while all the others can still be reached.
    static void DestroyAll(const std::vector<SceneObject*>& objects);
    static void RefreshActive(const std::vector<SceneObject*>& objects);
    void EndComponents();
    void Free();
    SceneObject& CloneAsleep(SceneObject* parent, std::vector<std::pair<const Tracked*, Tracked*>>& copies) const;

    std::vector<SceneObject*>& Siblings() const;
    bool ShouldBeActive() const;
    void SpreadActive(std::vector<Ref<Component>>& changed);
    void MarkMoved();
    void MarkReshaped();
    void UpdateWorldMatrix() const;
    Vec2 AnchorPoint() const;
    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;
    static const std::type_info& ClassOf(const Component& component);

    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _activeSelf = true;
    bool _active = false;
    bool _asleep = false;
    bool _persistent = false;
    bool _ending = false;

    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    RectTransform* _rectangle = nullptr;

    Vec3 _offset;  // From the anchor point where there is a rectangle, else from the parent's origin.
    Quat _rotation;
    Vec3 _scale{1};
    mutable Mat4 _worldMatrix;
    mutable bool _moved = true;  // When set, it is set on every descendant too.
    std::uint64_t _treeVersion = 0;
    static inline std::uint64_t _shapeVersion = 0;  // The scene is the main thread's alone.
};

}  // namespace Vorn
