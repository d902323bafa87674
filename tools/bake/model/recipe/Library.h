#pragma once

#include <filesystem>
#include <optional>

#include "bake/model/recipe/Entry.h"

namespace Vorn::Modelling {

/// A recipe together with the shared files that it draws on. The nearest file that has a name decides its meaning.
class Library {
public:
    /// The recipe, then the files named _*.yaml in its folder and in each one above it, up to `root`.
    static std::vector<std::filesystem::path> FilesFor(const std::filesystem::path& recipe,
                                                       const std::filesystem::path& root);

    explicit Library(const std::vector<std::filesystem::path>& files);

    Entry Recipe() const { return Entry(_documents.front()); }
    /// A key at the top of a file.
    std::optional<Entry> Setting(std::string_view key) const;
    /// A name below a section such as `shapes`.
    std::optional<Entry> Find(std::string_view section, std::string_view name) const;
    /// The same for a name that must exist; the error points at `name`.
    Entry Get(std::string_view section, const Entry& name) const;

private:
    std::vector<Value> _documents;
};

/// Counts how deep names refer to other names for as long as it lives, and fails where one leads back to itself.
class Nesting {
public:
    Nesting(int& depth, const Entry& where) : _depth(depth) {
        if (_depth == 48) where.Fail("this is defined in terms of itself");
        ++_depth;
    }
    Nesting(const Nesting&) = delete;
    ~Nesting() { --_depth; }

private:
    int& _depth;
};

}  // namespace Vorn::Modelling
