#pragma once

#include <cstdint>

#include "engine/core/Runtime.h"

namespace Vorn {

/// Who the player is to a game server. Nothing of it is stored or sent.
class UserInfoData {
public:
    std::int64_t SN() const { return _sn; }
    void Clear() { _sn = 0; }

private:
    std::int64_t _sn = 0;
};

/// Holds what is known of the player for this run only.
class DataManager {
public:
    static DataManager& Instance() { return Runtime::Get<DataManager>(); }

    UserInfoData& UserInfo() { return _userInfo; }
    void Init() {}
    void Clear() { _userInfo.Clear(); }

private:
    UserInfoData _userInfo;
};

}  // namespace Vorn
