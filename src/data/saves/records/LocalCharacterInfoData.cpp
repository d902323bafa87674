/*
 * Keeps the saved dolls in step with their picture files, whose paths follow from CharacterIndex.
 * Both ways of adding put in a bare entry and let ChangeCharacterInfo fill it. Deleting takes the
 * entry out at once but only notes the picture in _dropped, which OnSaved works off. OnLoaded has
 * to run after loading, as it mends the entries and attaches their thumbnails.
 */
#include "data/saves/records/LocalCharacterInfoData.h"

#include "data/saves/pictures/PictureFiles.h"
#include "data/saves/records/RecordRules.h"

namespace Vorn {
namespace {

constexpr auto ByIndex = &LocalCharacter::CharacterIndex;

void LoadThumbnail(LocalCharacter& character) {
    character.Thumbnail = LazySprite::OfFile(PictureFiles::GetCharacterPath(character.CharacterIndex));
}

}  // namespace

void LocalCharacter::Describe(Type<LocalCharacter>& type) {
    type.Field("CharacterIndex", &LocalCharacter::CharacterIndex)
        .Field("Gender", &LocalCharacter::Gender)
        .Field("PartsList", &LocalCharacter::PartsList)
        .Field("MotionIndex", &LocalCharacter::MotionIndex);
}

void LocalCharacterInfoData::Describe(Type<LocalCharacterInfoData>& type) {
    type.Field("CharacterList", &LocalCharacterInfoData::CharacterList);
}

int LocalCharacterInfoData::GetNextCharacterIndex() const {
    return RecordRules::SmallestFreeIndex(CharacterList, ByIndex);
}

const LocalCharacter* LocalCharacterInfoData::GetCharacterInfo(int characterIndex) const {
    return RecordRules::Find(CharacterList, ByIndex, characterIndex);
}

void LocalCharacterInfoData::InsetCharacter(int characterIndex, Gender gender, std::vector<int> partsList,
                                            int motionIndex) {
    // The bare entry holds just its index, which is what ChangeCharacterInfo needs to find it.
    if (!GetCharacterInfo(characterIndex)) CharacterList.insert(CharacterList.begin(), {characterIndex});
    ChangeCharacterInfo(characterIndex, gender, std::move(partsList), motionIndex);
}

void LocalCharacterInfoData::AddCharacter(int characterIndex, Gender gender, std::vector<int> partsList,
                                          int motionIndex) {
    if (!GetCharacterInfo(characterIndex)) CharacterList.push_back({characterIndex});
    ChangeCharacterInfo(characterIndex, gender, std::move(partsList), motionIndex);
}

void LocalCharacterInfoData::ChangeCharacterInfo(int characterIndex, Gender gender, std::vector<int> partsList,
                                                 int motionIndex) {
    LocalCharacter* character = RecordRules::Find(CharacterList, ByIndex, characterIndex);
    if (!character) return;
    *character = {characterIndex, gender, std::move(partsList), motionIndex};
    // The assignment replaced the whole entry, thumbnail included, so the thumbnail is set again.
    LoadThumbnail(*character);
    // The index may be a reused one whose picture was dropped and still waits for the next save.
    // The path belongs to a living entry again.
    _dropped.Keep(PictureFiles::GetCharacterPath(characterIndex));
}

void LocalCharacterInfoData::DeleteCharacter(int characterIndex) {
    // An unknown index drops no picture.
    if (RecordRules::Remove(CharacterList, ByIndex, characterIndex)) {
        _dropped.Drop(PictureFiles::GetCharacterPath(characterIndex));
    }
}

void LocalCharacterInfoData::LoadCharacterThumbnail(int characterIndex) {
    if (auto* character = RecordRules::Find(CharacterList, ByIndex, characterIndex)) LoadThumbnail(*character);
}

void LocalCharacterInfoData::LoadCharacterThumbnailAll() { std::ranges::for_each(CharacterList, LoadThumbnail); }

void LocalCharacterInfoData::OnLoaded() {
    // Each new index is in the list before the next search, so two entries cannot get the same
    // one: 0, 1, 0 becomes 2, 1, 3.
    for (LocalCharacter& character : CharacterList) {
        RecordRules::MendGender(character.Gender);
        // To the editor 0 means no character, so it would never save this one or take its picture.
        if (character.CharacterIndex == 0) character.CharacterIndex = GetNextCharacterIndex();
    }
    // This comes last because the paths are built from indexes that the loop may have changed.
    LoadCharacterThumbnailAll();
}

}  // namespace Vorn
