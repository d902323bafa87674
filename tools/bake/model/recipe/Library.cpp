/*
 * Gathers a recipe and the shared files around it, parses them, and answers lookups by name.
 * FilesFor sets the order of precedence, the constructor keeps it, and the lookups walk the
 * documents in that order and stop at the first hit. A nearer entry replaces a farther one whole;
 * nothing is merged.
 */
#include "bake/model/recipe/Library.h"

#include "bake/core/BakeFiles.h"
#include "engine/core/Yaml.h"

namespace Vorn::Modelling {

namespace fs = std::filesystem;

std::vector<fs::path> Library::FilesFor(const fs::path& recipe, const fs::path& root) {
    std::vector<fs::path> files{recipe};
    // For a recipe a/b.yaml under the root this visits a, then the root itself, and ends once the
    // relative path is empty.
    for (fs::path below = recipe.lexically_relative(root); !below.empty();) {
        below = below.parent_path();
        const fs::path folder = (root / below / "").parent_path();
        for (const fs::path& file : BakeFiles::List(folder, ".yaml")) {
            if (file.parent_path() == folder && file.filename().string().starts_with('_')) files.push_back(file);
        }
    }
    return files;
}

Library::Library(const std::vector<fs::path>& files) {
    for (const fs::path& file : files) _documents.push_back(Yaml::Parse(BakeFiles::Read(file), file.string()));
}

std::optional<Entry> Library::Setting(std::string_view key) const {
    for (const Value& document : _documents) {
        if (Entry(document).Has(key)) return Entry(document)[key];
    }
    return std::nullopt;
}

std::optional<Entry> Library::Find(std::string_view section, std::string_view name) const {
    for (const Value& document : _documents) {
        const Entry top(document);
        // A nearer file may have the section without the name, so the search goes on past it.
        if (top.Has(section) && top[section].Has(name)) return top[section][name];
    }
    return std::nullopt;
}

Entry Library::Get(std::string_view section, const Entry& name) const {
    const std::optional<Entry> found = Find(section, name.Text());
    if (!found) name.Fail("'" + name.Text() + "' is not among the " + std::string(section));
    return *found;
}

}  // namespace Vorn::Modelling
