/*
 * Fills one cell of the category bar and keeps its lit state in step with the bar's controller.
 * UpdateContent stores the cell's data and RefreshContent draws the tab from it, while a click
 * goes to BottomIconScrollController, which is also where IsSelect gets its answer.
 */
#include "game/menu/BottomIconScrollItem.h"

#include "data/tables/catalogue/AvatarAnimationUtility.h"
#include "data/tables/catalogue/DecorationItemUtility.h"
#include "data/tables/catalogue/PresetItemUtility.h"

namespace Vorn {
namespace {

// Vehicles and pets share the 3D tab, so one new pet is enough to mark it. A category without a
// case here never shows the mark.
bool HoldsNewItem(BottomIcon_Type category) {
    using DecorationItemUtility::IsContainsNewItem;
    switch (category) {
        case BottomIcon_Type::BG: return IsContainsNewItem(DecorationItemType::BG);
        case BottomIcon_Type::Decoration_2D: return IsContainsNewItem(DecorationItemType::UI);
        case BottomIcon_Type::Decoration_3D:
            return IsContainsNewItem(DecorationItemType::Vehicle) || IsContainsNewItem(DecorationItemType::Pet);
        case BottomIcon_Type::SpeechBubble: return IsContainsNewItem(DecorationItemType::Speech_Bubble);
        case BottomIcon_Type::Motion: return AvatarAnimationUtility::IsContainsNewItem();
        case BottomIcon_Type::Preset: return PresetItemUtility::IsContainsNewItem();
        default: return false;
    }
}

}  // namespace

void BottomIconScrollItem::Describe(Type<BottomIconScrollItem>& type) {
    type.Field("_tab", &BottomIconScrollItem::_tab).Method("OnClickIcon", &BottomIconScrollItem::OnClickIcon);
}

void BottomIconScrollItem::UpdateContent(const BottomIconInfo& info) {
    _info = info;
    RefreshContent();
}

void BottomIconScrollItem::RefreshContent() {
    if (_info.IconType == BottomIcon_Type::None) return;
    _tab.Show(EnumName(_info.IconType), _info.DisableButtonSprite, _info.EnableButtonSprite,
              HoldsNewItem(_info.IconType));
    // Show leaves the chosen state alone, so it is set again here, or a cell given another
    // category would keep the light of the last one.
    _tab.SetChosen(IsSelect());
}

}  // namespace Vorn
