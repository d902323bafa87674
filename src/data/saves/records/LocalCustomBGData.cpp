/*
 * Keeps the custom backgrounds and their picture files together, and trims the list to
 * CUSTOM_BG_MAX after each addition. Entries leave the list at once, while their pictures are
 * handed to _dropped and go in OnSaved. DeleteCustomBG is the step that the other deletions share,
 * and it does not touch the list.
 */
#include "data/saves/records/LocalCustomBGData.h"

#include "data/saves/pictures/PictureFiles.h"
#include "data/saves/records/RecordRules.h"
#include "framework/util/ConstantUtility.h"

namespace Vorn {
namespace {

constexpr auto ByIndex = &LocalCustomBGData::CustomBGData::Index;

void LoadSprite(LocalCustomBGData::CustomBGData& background) {
    background.CustomBGSprite = LazySprite::OfFile(PictureFiles::CaptureScreenShotLocalBGName(background.Index));
}

}  // namespace

void LocalCustomBGData::CustomBGData::Describe(Type<CustomBGData>& type) {
    type.Field("Index", &CustomBGData::Index).Field("CustomBGSprite", &CustomBGData::CustomBGSprite);
}

void LocalCustomBGData::Describe(Type<LocalCustomBGData>& type) {
    type.Field("CustomBGList", &LocalCustomBGData::CustomBGList);
}

// Gaps are not filled: indexes 2 and 5 give 6. Deleting the entry with the largest index makes
// that number available again.
int LocalCustomBGData::GetNextMinIndex() const { return RecordRules::IndexAfterLargest(CustomBGList, ByIndex); }

const LocalCustomBGData::CustomBGData* LocalCustomBGData::GetCustomBGData(int index) const {
    return RecordRules::Find(CustomBGList, ByIndex, index);
}

Asset<Sprite> LocalCustomBGData::GetCustomBGSprite(int index) const {
    const CustomBGData* background = GetCustomBGData(index);
    return background ? background->CustomBGSprite.Get() : nullptr;
}

void LocalCustomBGData::AddCustomBGData(int index) {
    // An index that is already listed keeps its place and only gets its sprite anew.
    if (!GetCustomBGData(index)) CustomBGList.insert(CustomBGList.begin(), {index});
    LoadCustomBGSprite(index);
    _dropped.Keep(PictureFiles::CaptureScreenShotLocalBGName(index));
    RemoveOverData();
}

void LocalCustomBGData::RemoveOverData() {
    while (CustomBGCount() > ConstantUtility::CUSTOM_BG_MAX) {
        // The index has to be read before pop_back destroys the entry.
        DeleteCustomBG(CustomBGList.back().Index);
        CustomBGList.pop_back();
    }
}

void LocalCustomBGData::DeleteCustomBGData(int index) {
    RecordRules::Remove(CustomBGList, ByIndex, index);
    // The picture is dropped even when no entry had this index.
    DeleteCustomBG(index);
}

void LocalCustomBGData::DeleteCustomBG(int index) { _dropped.Drop(PictureFiles::CaptureScreenShotLocalBGName(index)); }

void LocalCustomBGData::DeleteCustomBGAll() {
    for (const CustomBGData& background : CustomBGList) DeleteCustomBG(background.Index);
}

void LocalCustomBGData::Clear() {
    // The pictures go first, as their indexes are read from the list that is emptied next.
    DeleteCustomBGAll();
    CustomBGList.clear();
}

void LocalCustomBGData::LoadCustomBGSprite(int index) {
    if (auto* background = RecordRules::Find(CustomBGList, ByIndex, index)) LoadSprite(*background);
}

void LocalCustomBGData::LoadCustomBGSpriteAll() { std::ranges::for_each(CustomBGList, LoadSprite); }

}  // namespace Vorn
