/*
 * Draws one editor tab and handles taps on it. Each redraw takes the gender from the bar and looks
 * for new items among the motions or in the tab's slot. A tap hands the tab to the bar's
 * SelectIcon, which reloads the grid, and then logs its analytics events.
 */
#include "game/lists/PartsTypeListScrollItem.h"

#include "data/tables/catalogue/AvatarAnimationUtility.h"
#include "data/tables/catalogue/PartsUtility.h"
#include "game/lists/GenderEventName.h"
#include "game/lists/items/ThumbnailScrollController.h"
#include "services/analytics/FirebaseLogEvnet.h"

namespace Vorn {

void PartsTypeListScrollItem::Describe(Type<PartsTypeListScrollItem>& type) {
    type.Field("_tab", &PartsTypeListScrollItem::_tab).Method("OnClickIcon", &PartsTypeListScrollItem::OnClickIcon);
}

void PartsTypeListScrollItem::UpdateContent(const PartsIconInfo& tab) {
    _info = tab;
    RefreshContent();
}

void PartsTypeListScrollItem::RefreshContent() {
    _gender = PartsTypeListScrollController::Instance()->CurrentGender();
    const bool holdsNewItem = _info.IsMotion ? AvatarAnimationUtility::IsContainsNewItem(_gender)
                                             : PartsUtility::IsContainsNewItem(_info.PartsType, _gender);
    _tab.Show(SlotName(), _info.EnableButtonSprite, _info.DisableButtonSprite, holdsNewItem);
    _tab.SetChosen(IsSelect());
}

void PartsTypeListScrollItem::OnClickIcon() {
    PartsTypeListScrollController::Instance()->SelectIcon(&_info);
    // The first event carries the gender that the grid lists, the second the one this cell took
    // from the bar at its last redraw.
    const Gender listed = ThumbnailScrollController::Instance()->CurrentGefnder();
    FirebaseLogEvnet::FirebaseEventLog(GenderEventName("character_costume", listed, SlotName()));
    FirebaseLog();
}

void PartsTypeListScrollItem::FirebaseLog() const {
    // GenderEventName turns anything but Male into "_female_", so without this test a tap under
    // Gender::None would be logged as female.
    if (_gender != Gender::Male && _gender != Gender::Female) return;
    FirebaseLogEvnet::FirebaseEventLog(GenderEventName("character_costume_tap", _gender, SlotName()));
}

}  // namespace Vorn
