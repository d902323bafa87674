/*
 * Holds download times per pair of picture type and user, converting between DateTime and the
 * stored tick count whenever a time is read or set.
 */
#include "data/saves/records/LocalProfileImageData.h"

#include "data/saves/records/RecordRules.h"

namespace Vorn {
namespace {

// Both conversions must use this same offset, or a stored time would not read back as itself.
std::int64_t FileTimeEpoch() { return DateTime(1601, 1, 1).Ticks(); }

}  // namespace

void LocalProfileImageData::UserInfo::Describe(Type<UserInfo>& type) {
    type.Field("profileType", &UserInfo::profileType)
        .Field("userID", &UserInfo::userID)
        .Field("downloadTime", &UserInfo::downloadTime);
}

DateTime LocalProfileImageData::UserInfo::DownloadTime() const {
    // A stored 0 therefore reads as the start of 1601 in UTC.
    return DateTime::FromUtcTicks(FileTimeEpoch() + TimeSpan(downloadTime).Ticks());
}

void LocalProfileImageData::UserInfo::SetDownloadTime(DateTime time) {
    downloadTime = time.ToUtcTicks() - FileTimeEpoch();
}

void LocalProfileImageData::Describe(Type<LocalProfileImageData>& type) {
    type.Field("imageList", &LocalProfileImageData::imageList);
}

void LocalProfileImageData::AddItem(int profileType, std::int64_t userID, DateTime downloadTime) {
    // Type and user together form the key, so one user can have an entry for each of several
    // types.
    const auto found = std::ranges::find_if(
        imageList, [=](const UserInfo& entry) { return entry.profileType == profileType && entry.userID == userID; });
    UserInfo& entry = found != imageList.end() ? *found : imageList.emplace_back(UserInfo{profileType, userID});
    entry.SetDownloadTime(downloadTime);
}

bool LocalProfileImageData::RemoveItem(std::int64_t userID) {
    // Matches on the user alone, whatever the type.
    return RecordRules::Remove(imageList, &UserInfo::userID, userID);
}

}  // namespace Vorn
