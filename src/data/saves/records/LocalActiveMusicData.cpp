/*
 * Keeps a new-or-seen flag for the music groups that have been set, and reads the others as new.
 */
#include "data/saves/records/LocalActiveMusicData.h"

#include "data/saves/records/RecordRules.h"

namespace Vorn {

void LocalActiveMusicData::MusicInfo::Describe(Type<MusicInfo>& type) {
    type.Field("Index", &MusicInfo::Index).Field("IsNew", &MusicInfo::IsNew);
}

void LocalActiveMusicData::Describe(Type<LocalActiveMusicData>& type) {
    type.Field("id", &LocalActiveMusicData::id).Field("MusicList", &LocalActiveMusicData::MusicList);
}

bool LocalActiveMusicData::GetMusicIsNew(int groupIndex) const {
    const MusicInfo* music = RecordRules::Find(MusicList, &MusicInfo::Index, groupIndex);
    return !music || music->IsNew;
}

// Updates the entry or appends one, so a group gets no second entry. On an empty list, setting
// group 3 to false adds {3, false}, and group 4 still reads as new.
void LocalActiveMusicData::SetMusicIsNew(int groupIndex, bool isNew) {
    if (MusicInfo* music = RecordRules::Find(MusicList, &MusicInfo::Index, groupIndex)) {
        music->IsNew = isNew;
    } else {
        MusicList.push_back({groupIndex, isNew});
    }
}

}  // namespace Vorn
