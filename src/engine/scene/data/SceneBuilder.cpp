/*
 * Builds object trees from scene data in two passes. BuildObject makes the objects and components
 * recursively, going through BuildBase for a template, and only queues the component fields and
 * `set` maps; Build then runs Assign over that queue, when all objects exist and paths can reach
 * them. The queue's order decides which value wins, since a later assignment is applied over an
 * earlier one. Each use of a file gets its own FileScope, and the queue refers to these scopes, so
 * they are kept in a deque, whose elements stay put as it grows.
 */
#include "engine/scene/data/SceneBuilder.h"

#include <fmt/core.h>

#include "engine/scene/ComponentTypes.h"
#include "engine/scene/data/Members.h"
#include "engine/scene/data/ObjectKeys.h"

namespace Vorn {
namespace {

constexpr int DeepestTemplate = 32;

bool IsSettable(Tracked& target, std::string_view name) {
    return dynamic_cast<SceneObject*>(&target) ? ObjectKeys::Has(name)
                                               : static_cast<bool>(Members::FindField(target, name));
}

}  // namespace

std::vector<SceneObject*> SceneBuilder::BuildScene(const Prefab& scene) {
    return Build(scene.Data().Items(), nullptr, _files.emplace_back(), false);
}

SceneObject& SceneBuilder::Instantiate(const Prefab& prefab, SceneObject* parent) {
    const auto objects = Build({&prefab.Data(), 1}, parent, _files.emplace_back(), true);
    // Waking waits until Build has assigned the fields, so no object wakes half set up.
    SceneObject::Wake(objects);
    return *objects.front();
}

std::vector<SceneObject*> SceneBuilder::Build(std::span<const Value> nodes, SceneObject* parent, FileScope& file,
                                              bool isTemplate) {
    try {
        std::vector<SceneObject*> objects;
        for (const Value& node : nodes) objects.push_back(&BuildObject(node, parent, file, 0));
        if (isTemplate) file.root = objects.front();
        // New objects go in front, so an absolute path finds them before an existing object of the
        // same name. An `into` path is followed earlier, while the list still has just the objects
        // passed in.
        if (!parent) _top.insert(_top.begin(), objects.begin(), objects.end());
        for (const Assignment& assignment : _assignments) Assign(assignment);
        return objects;
    } catch (...) {
        for (const auto& object : _made) {
            if (object) object->Destroy();
        }
        throw;
    }
}

SceneObject& SceneBuilder::BuildBase(const Value& node, SceneObject* parent, int depth) {
    const Value* name = node.Find("template");
    // Only plain objects are recorded here, because a template's root was itself made by an inner
    // call that ended on this line.
    if (!name) return *_made.emplace_back(&SceneObject::CreateAsleep("Object", parent));

    const auto prefab = Assets::Instance().Load<Prefab>("Prefabs/" + name->AsText());
    if (!prefab) name->Fail(fmt::format("there is no template '{}'", name->AsText()));
    // Depth grows by one per nested template and not per child, so a deep tree of plain objects is
    // no problem. A template that contains itself is stopped once depth reaches 33.
    if (depth > DeepestTemplate) name->Fail(fmt::format("the template '{}' contains itself", name->AsText()));
    FileScope& file = _files.emplace_back();
    file.root = &BuildObject(prefab->Data(), parent, file, depth + 1);
    return *file.root;
}

SceneObject& SceneBuilder::BuildObject(const Value& node, SceneObject* parent, FileScope& file, int depth) {
    SceneObject& object = BuildBase(node, parent, depth);
    if (const Value* name = node.Find("name")) object.SetName(name->AsText());
    // The root of a template is listed in the file that uses it, under its final name; the objects
    // inside are listed only in the template's own scope.
    file.named.emplace_back(object.Name(), &object);

    // In this order whatever the file's: a position adds to the rectangle's place, and children take the layer.
    if (const Value* rect = node.Find("rect")) ObjectKeys::Apply(object, "rect", *rect);
    for (const auto& [key, value] : node.Members()) {
        const bool structural = key == "template" || key == "name" || key == "rect" || key == "components" ||
                                key == "children" || key == "into" || key == "set";
        if (structural) continue;
        if (!ObjectKeys::Has(key)) value.Fail(fmt::format("unknown key '{}'", key));
        ObjectKeys::Apply(object, key, value);
    }
    if (const Value* components = node.Find("components")) AddComponents(object, *components, file);
    if (const Value* children = node.Find("children")) {
        for (const Value& child : children->Items()) BuildObject(child, &object, file, depth);
    }
    if (const Value* into = node.Find("into")) {
        // This comes after `children`, so a path can also lead to a child made just above. What is
        // added belongs to the file that wrote it, not to the template it is put into.
        for (const auto& [path, children] : into->Members()) {
            SceneObject* holder = ObjectOf(&PathResolver(object, file, _top).Follow(path, children));
            for (const Value& child : children.Items()) BuildObject(child, holder, file, depth);
        }
    }
    // Queued after the object's components and children, so a `set` overrides the fields they
    // give.
    if (const Value* set = node.Find("set")) _assignments.push_back({object, nullptr, *set, file});
    return object;
}

void SceneBuilder::AddComponents(SceneObject& object, const Value& components, const FileScope& file) {
    for (const auto& [type, fields] : components.Members()) {
        // A component that the template already brought is reused, so the outer file changes its
        // fields instead of adding a second one.
        Component* component = FindComponent(object, type);
        if (!component) {
            const auto* entry = ComponentTypes::Instance().Find(type);
            if (!entry) fields.Fail(fmt::format("unknown component '{}'", type));
            component = &object.AddComponent(entry->make(), entry->info());
        }
        _assignments.push_back({object, component, fields, file});
    }
}

void SceneBuilder::Assign(const Assignment& assignment) const {
    const PathResolver resolver(assignment.object, assignment.file, _top);
    for (const auto& [key, value] : assignment.values.Members()) {
        // A component's key is a plain field name, while a key of `set` is a path such as
        // "Body/Hand.size", followed from the object.
        const auto [target, name] = assignment.component ? RefResolver::Member{*assignment.component, key}
                                                         : resolver.FollowToMember(key, value, IsSettable);
        if (auto* object = dynamic_cast<SceneObject*>(&target)) {
            ObjectKeys::Apply(*object, name, value);
        } else if (const FieldOf field = Members::FindField(target, name)) {
            field.Set(value, {.resolver = &resolver});
        } else {
            // Only a component's own map gets here, as IsSettable has already turned down unknown
            // names in a `set`; the component is therefore not null.
            value.Fail(fmt::format("{} has no field '{}'", assignment.component->Info().Name(), name));
        }
    }
}

}  // namespace Vorn
