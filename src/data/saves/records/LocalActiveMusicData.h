#pragma once

#include <string>
#include <vector>

#include "engine/core/describe/Type.h"

namespace Vorn {

/// Which groups of music are still new to the player.
struct LocalActiveMusicData {
    struct MusicInfo {
        static void Describe(Type<MusicInfo>& type);

        int Index = 0;
        bool IsNew = false;
    };

    static void Describe(Type<LocalActiveMusicData>& type);

    /// A group without an entry is new.
    bool GetMusicIsNew(int groupIndex) const;
    void SetMusicIsNew(int groupIndex, bool isNew);
    void Clear() { MusicList.clear(); }

    std::string id;
    std::vector<MusicInfo> MusicList;
};

}  // namespace Vorn
