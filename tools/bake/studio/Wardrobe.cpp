/*
 * Reads the CSV tables of parts, motions and decoration items into lists in row order, and looks
 * parts up in them. One helper walks the rows of a table and checks them, and others turn cells
 * into resource paths. The lists are filled by the constructor alone, so the pointers that Find
 * returns stay good as long as the wardrobe is neither moved nor destroyed.
 */
#include "bake/studio/Wardrobe.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "bake/core/BakeError.h"
#include "bake/core/BakeFiles.h"

namespace Vorn {
namespace {

namespace fs = std::filesystem;

// Read in both directions: the constructor goes from a part's tab to its folder, and Describe from
// the start of a path back to the tab.
constexpr std::pair<std::string_view, std::string_view> TabFolders[] = {
    {"Face", "Parts/F"}, {"Eyes", "Parts/E"},   {"EyesBrow", "Parts/Y"}, {"Mouth", "Parts/U"},
    {"Hair", "Parts/H"}, {"Jacket", "Parts/J"}, {"Pants", "Parts/P"},    {"Shoes", "Parts/S"},
    {"Hand", "Parts/A"}, {"Bag", "Parts/B"},    {"Set", "Parts/T"}};

// Commas inside quotes do not split: `7,"Jacket,Pants",x` gives three cells, the second being
// `Jacket,Pants`. Splitting that cell once more gives a part's slots. There is always at least one
// cell, and dropping `\r` lets files with Windows line ends work.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells(1);
    bool isQuoted = false;
    for (const char character : line) {
        if (character == '"') {
            isQuoted = !isQuoted;
        } else if (character == ',' && !isQuoted) {
            cells.emplace_back();
        } else if (character != '\r') {
            cells.back() += character;
        }
    }
    return cells;
}

/// Calls `visit` with each data row's cells, by column name, and its line.
void ForEachRow(const fs::path& table, const auto& visit) {
    std::istringstream text(BakeFiles::Read(table));
    std::vector<std::string> columns;
    std::string line;
    for (int number = 1; std::getline(text, line); ++number) {
        if (number == 1) columns = Cells(line);
        // The first line names the columns, and the second is not data either. Skipped lines still
        // count, so an error's number is that of the line in the file.
        if (number <= 2 || line.empty()) continue;
        const std::vector<std::string> cells = Cells(line);
        // Has to come before the loop below, which uses a cell's position as an index into the
        // columns.
        if (cells.size() != columns.size())
            throw BakeError(table, number, "the row does not have a cell for each column");
        std::map<std::string, std::string> row;
        for (size_t i = 0; i < cells.size(); ++i) row[columns[i]] = cells[i];
        visit(row, number);
    }
}

/// `stem` names a pair of columns, such as ObjectFileFolder and ObjectFileName.
std::string PathOf(const fs::path& base, const std::map<std::string, std::string>& row, const std::string& stem) {
    // The base `Parts/H` with the cells `Long` and `Curl` gives `Parts/H/Long/Curl`. An empty base
    // adds no slash in front, as a motion's clip needs.
    return (base / row.at(stem + "FileFolder") / row.at(stem + "FileName")).generic_string();
}

std::string DecorationFolder(const std::string& type) {
    if (type == "Pet" || type == "Vehicle") return type;
    return type == "BG" ? "Textures/DecorationItemBG" : "Textures/DecorationItemUI";
}

}  // namespace

bool Wardrobe::Part::Overlaps(const Part& other) const {
    // One shared slot is enough, so a part for jacket and pants overlaps one for pants alone.
    return std::ranges::find_first_of(slots, other.slots) != slots.end();
}

Wardrobe::Wardrobe(const fs::path& tables) {
    ForEachRow(tables / "Parts.csv", [&](const auto& row, int line) {
        Part part{.index = std::atoi(row.at("Index").c_str()),
                  .thumbnail = PathOf("Textures/PartsThumbnail", row, "Thumbnail"),
                  .gender = row.at("Gender"),
                  .slots = Cells(row.at("Parts"))};
        // Relies on the slots being filled in above. A part of several slots has the tab "Set" and
        // so its model in `Parts/T`; a single slot that is not in the list leaves the path empty,
        // which is the error below.
        for (const auto& [tab, folder] : TabFolders) {
            if (tab == part.Tab()) part.model = PathOf(folder, row, "Object");
        }
        if (part.model.empty()) throw BakeError(tables / "Parts.csv", line, "'" + part.Tab() + "' is not a slot");
        _parts.push_back(std::move(part));
    });
    ForEachRow(tables / "AvatarAnimation.csv", [&](const auto& row, int) {
        _motions.push_back({std::atoi(row.at("Index").c_str()), PathOf("", row, "Animation"),
                            PathOf("Textures/AvatarAnimationThumbnail", row, "Thumbnail"), row.at("Gender")});
    });
    ForEachRow(tables / "DecorationItem.csv", [&](const auto& row, int) {
        _decorations.push_back(
            {std::atoi(row.at("Index").c_str()), PathOf(DecorationFolder(row.at("DecorationItemType")), row, "Object"),
             std::strtof(row.at("SpeechBubbleInputOffsetY").c_str(), nullptr), row.at("SpeechBubbleTextColor")});
    });
}

const Wardrobe::Part* Wardrobe::Find(int index) const {
    const auto found = std::ranges::find(_parts, index, &Part::index);
    return found == _parts.end() ? nullptr : &*found;
}

Wardrobe::Part Wardrobe::Describe(const std::string& model) const {
    if (const auto found = std::ranges::find(_parts, model, &Part::model); found != _parts.end()) return *found;
    Part part{.model = model};
    for (const auto& [tab, folder] : TabFolders) {
        if (model.starts_with(folder)) part.slots = {std::string(tab)};
    }
    // A set has no slot of its own name to share with other parts, so it is taken to cover these
    // two. Tab() still answers "Set", because there are two of them.
    if (part.Tab() == "Set") part.slots = {"Jacket", "Pants"};
    return part;
}

}  // namespace Vorn
