#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/tables/CSVDataManager.h"
#include "engine/core/Random.h"
#include "framework/resources/ResourceLoad.h"

/// What the lookups of all tables have in common.
namespace Vorn::TableQueries {

/// The visible catalogue rows of one unlock kind that pass `test`. The default order is new rows first, then the rest,
/// each from the highest index down; otherwise the table's.
template <class Rows, class Test>
auto VisibleRows(const Rows& rows, PurchaseType purchaseType, bool isDefaultSorting, Test test) {
    std::vector<const typename Rows::value_type*> found;
    for (const auto& row : rows) {
        if (row.PurchaseType == purchaseType && test(row) && row.IsView()) found.push_back(&row);
    }
    if (isDefaultSorting) {
        std::ranges::sort(found, std::greater(), [](const auto* row) { return std::pair(row->IsNew(), row->Index); });
    }
    return found;
}

template <class Rows, class Test>
bool HasNewRow(const Rows& rows, Test test) {
    return std::ranges::any_of(rows, [&test](const auto& row) { return test(row) && row.IsView() && row.IsNew(); });
}

constexpr auto AnyRow = [](const auto&) { return true; };

template <class Rows>
std::vector<int> IndexList(const Rows& rows) {
    std::vector<int> indexes;
    for (const auto& row : rows) indexes.push_back(row.Index);
    return indexes;
}

/// Any row but those with the given indexes, each as likely as the next; null when none is left.
template <class Row>
const Row* RandomRow(const CSVDictionary<int, Row>& rows, const std::vector<int>& exceptIndexList) {
    std::vector<const Row*> left;
    for (const Row& row : rows) {
        if (std::ranges::count(exceptIndexList, row.Index) == 0) left.push_back(&row);
    }
    return left.empty() ? nullptr : left[Random::Index(left.size())];
}

/// "base/folder", or just the base for an empty folder.
inline std::string FolderPath(std::string_view base, const std::string& folder) {
    return folder.empty() ? std::string(base) : std::string(base) + "/" + folder;
}

template <class T>
Asset<T> LoadResource(std::string_view base, const std::string& folder, const std::string& file) {
    return ResourceLoad::Load<T>(FolderPath(base, folder) + "/" + file);
}

/// The resource that a row's ObjectFileFolder and ObjectFileName name; null without a row.
template <class T, class Row>
Asset<T> LoadObject(std::string_view base, const Row* row) {
    return row ? LoadResource<T>(base, row->ObjectFileFolder, row->ObjectFileName) : nullptr;
}

template <class T>
Asset<T> LoadThumbnail(std::string_view base, const CatalogueCSVData* row) {
    return row ? LoadResource<T>(base, row->ThumbnailFileFolder, row->ThumbnailFileName) : nullptr;
}

}  // namespace Vorn::TableQueries
