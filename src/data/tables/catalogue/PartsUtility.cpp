/*
 * Finds the parts that dolls wear, lists them by body and slot, and creates their objects. Single
 * lookups search the keyed parts table, while lists and new-item checks read the per-gender lists
 * that CSVDataManager derives from it. Those lists hold copies, so pointers from GetPartsInfoList
 * and GetPartsInfo differ for the same part; compare their Index instead.
 */
#include "data/tables/catalogue/PartsUtility.h"

#include "data/tables/TableQueries.h"

namespace Vorn::PartsUtility {
namespace {

using SlotFolder = std::pair<Parts, std::string_view>;

// Maps a slot to its model folder. A value without an entry gets an empty path from
// GetPartsObjectPath.
constexpr SlotFolder PartsFolerPath[] = {
    {Parts::Face, "Parts/F"}, {Parts::Eyes, "Parts/E"},   {Parts::EyesBrow, "Parts/Y"}, {Parts::Mouth, "Parts/U"},
    {Parts::Hair, "Parts/H"}, {Parts::Jacket, "Parts/J"}, {Parts::Pants, "Parts/P"},    {Parts::Shoes, "Parts/S"},
    {Parts::Hand, "Parts/A"}, {Parts::Bag, "Parts/B"},    {Parts::Set, "Parts/T"},
};

// Returns a reference, so the empty list for any other gender has to be static to outlive the
// call.
const std::vector<PartsCSVData>& GenderList(Gender gender) {
    static const std::vector<PartsCSVData> none;
    const CSVTables& tables = CSVDataManager::Tables();
    if (gender == Gender::Male) return tables.PARTSINFO_MALE.InUse();
    return gender == Gender::Female ? tables.PARTSINFO_FEMALE.InUse() : none;
}

// Parts::Set is matched by asking the row whether it is a set, since such a row is not found by
// comparing its Parts value with Set. Every other slot needs an exact match.
auto ListedUnder(Parts parts) {
    return [parts](const PartsCSVData& row) { return parts == Parts::Set ? row.IsSetParts() : row.Parts == parts; };
}

}  // namespace

const PartsCSVData* GetPartsInfo(int partsIndex) { return CSVDataManager::Tables().PARTSINFO.InUse().Find(partsIndex); }

std::vector<const PartsCSVData*> GetPartsInfoList(Gender gender, Parts parts, PurchaseType purchaseType,
                                                  bool isDefaultSorting) {
    return TableQueries::VisibleRows(GenderList(gender), purchaseType, isDefaultSorting, ListedUnder(parts));
}

// A part that fits both bodies is in both gender lists, so when new it counts for either gender.
bool IsContainsNewItem(Parts parts, Gender gender) {
    return TableQueries::HasNewRow(GenderList(gender), ListedUnder(parts));
}

bool IsSetParts(Parts parts) { return GetPartsObjectPath(parts).empty(); }

std::string GetPartsObjectPath(Parts parts) {
    const auto* slot = std::ranges::find(PartsFolerPath, parts, &SlotFolder::first);
    return slot == std::end(PartsFolerPath) ? std::string() : std::string(slot->second);
}

PartsController* GetPartsObject(int partsIndex) {
    const PartsCSVData* row = GetPartsInfo(partsIndex);
    if (!row) return nullptr;
    // A row that is a set takes the Set folder, "Parts/T", whatever its own Parts value is; a hair
    // row takes "Parts/H". The temporary path string lives until LoadObject returns, which the
    // string_view parameter needs.
    const auto model =
        TableQueries::LoadObject<Model>(GetPartsObjectPath(row->IsSetParts() ? Parts::Set : row->Parts), row);
    return model ? &PartsController::Create(*model) : nullptr;
}

Asset<Sprite> GetPartsThumbnailImage(int partsIndex) {
    return TableQueries::LoadThumbnail<Sprite>(PartsThumbnailFolder, GetPartsInfo(partsIndex));
}

}  // namespace Vorn::PartsUtility
