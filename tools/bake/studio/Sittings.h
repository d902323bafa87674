#pragma once

#include <map>

#include "bake/core/BakeKind.h"
#include "bake/studio/Portrait.h"

namespace Vorn {

/// Composes portraits from the tables and from assets/portraits/_thumbnails.yaml.
class Sittings {
public:
    explicit Sittings(const BakeFolders& folders);

    const Wardrobe& GetWardrobe() const { return _wardrobe; }

    /// The default doll, standing idle: the boy for "Male" and otherwise the girl.
    Portrait Doll(const std::string& gender) const;
    /// What a file below assets/portraits/ asks for.
    Portrait Read(const std::filesystem::path& file) const;
    /// A doll of a stage or a preset, from its `PartsList` and `AnimationIndex`.
    Portrait ReadCharacter(const Value& character) const;
    /// The dolls that a file of assets/authored/StagePreset/ lends, by the resource paths of their thumbnails.
    std::map<std::string, Portrait> ReadStage(const std::filesystem::path& file) const;
    /// Frames the thumbnail as its `kind` says, and then as the entry for the longest start of `path` does.
    Portrait Thumbnail(Portrait portrait, const std::string& kind, const std::string& path) const;

private:
    Wardrobe _wardrobe;
    Value _settings;
};

}  // namespace Vorn
