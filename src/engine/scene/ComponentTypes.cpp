/*
 * Finds component classes by name for scene data and cloning, with RectTransform listed from the
 * start.
 */
#include "engine/scene/ComponentTypes.h"

#include "engine/core/TypeName.h"
#include "engine/scene/RectTransform.h"

namespace Vorn {

ComponentTypes::ComponentTypes() { Add<RectTransform>(); }

const ComponentTypes::Entry* ComponentTypes::Find(const std::string& name) const {
    const auto found = _entries.find(name);
    return found == _entries.end() ? nullptr : &found->second;
}

// Adding a class whose name is already listed replaces the entry.
void ComponentTypes::Add(const std::type_info& type, Entry entry) { _entries.insert_or_assign(TypeName(type), entry); }

}  // namespace Vorn
