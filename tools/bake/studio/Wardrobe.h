#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Vorn {

/// What the bake needs to know from the tables of parts, motions and decoration items. A bad row is a BakeError with
/// its line.
class Wardrobe {
public:
    struct Part {
        int index = 0;
        std::string model;      ///< Resource path.
        std::string thumbnail;  ///< Resource path.
        std::string gender;
        std::vector<std::string> slots;

        /// The tab that lists it: its slot, or "Set".
        std::string Tab() const { return slots.size() == 1 ? slots[0] : "Set"; }
        bool Overlaps(const Part& other) const;
    };
    struct Motion {
        int index = 0;
        std::string clip;  ///< Path below AvatarAnimation/.
        std::string thumbnail;
        std::string gender;
    };
    struct Decoration {
        int index = 0;
        std::string resource;  ///< Path of its model or picture.
        float textRise = 0;    ///< How far above its middle a speech bubble has its text.
        std::string textColour;
    };

    explicit Wardrobe(const std::filesystem::path& tables);

    const std::vector<Part>& Parts() const { return _parts; }
    const std::vector<Motion>& Motions() const { return _motions; }
    const std::vector<Decoration>& Decorations() const { return _decorations; }
    const Part* Find(int index) const;
    /// The row of the model at a resource path. For a model without a row, one guessed from its folder.
    Part Describe(const std::string& model) const;

private:
    std::vector<Part> _parts;
    std::vector<Motion> _motions;
    std::vector<Decoration> _decorations;
};

}  // namespace Vorn
