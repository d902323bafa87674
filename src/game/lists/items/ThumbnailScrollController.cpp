/*
 * Fills the item grid for one category and decides its shape. LoadData places the grid over one of
 * two layout rectangles, asks the catalogue for the matching indexes and hands them to
 * TableSettingAndUpdate, which turns them into cells. Backgrounds and presets get three wide cells
 * a row, other types six.
 */
#include "game/lists/items/ThumbnailScrollController.h"

#include "game/lists/items/ItemCatalogue.h"

namespace Vorn {
namespace {

bool HasWideCells(ThumbnailType type) { return type == ThumbnailType::BG || type == ThumbnailType::Preset; }

}  // namespace

void ThumbnailScrollController::Describe(Type<ThumbnailScrollController>& type) {
    using Self = ThumbnailScrollController;
    type.Base<GridController>()
        .Field("_partsControllerRectTransform", &Self::_partsControllerRectTransform)
        .Field("_defaultControllerRectTransform", &Self::_defaultControllerRectTransform)
        .Field("_bgHeight", &Self::_bgHeight);
}

void ThumbnailScrollController::LoadData(ThumbnailType type, Gender gender, Parts parts, bool isMission) {
    const bool forDoll = type == ThumbnailType::Parts || type == ThumbnailType::Motion;
    const RectTransform& layout = forDoll ? *_partsControllerRectTransform : *_defaultControllerRectTransform;
    Rectangle().SetOffsets(layout.OffsetMin(), layout.OffsetMax());
    _gender = gender;
    _parts = parts;
    AppearAction();
    TableSettingAndUpdate(type, ItemCatalogue::GetIndexList(type, gender, parts, isMission));
}

void ThumbnailScrollController::TableSettingAndUpdate(ThumbnailType type, const std::vector<int>& indexes) {
    // Set before the entries, because CellHeightAtIndex chooses between _bgHeight and _baseHeight
    // by it and knows nothing of the entries themselves.
    _type = type;
    std::vector<ThumbnailScrollInfo> cells;
    for (const int index : indexes) cells.push_back({type, index});
    SetEntries(cells, HasWideCells(type) ? 3 : 6);
}

float ThumbnailScrollController::CellHeightAtIndex(int /*row*/) const {
    return (HasWideCells(_type) ? _bgHeight : _baseHeight) * GridSlot::Growth();
}

}  // namespace Vorn
