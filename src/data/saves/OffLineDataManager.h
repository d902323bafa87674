#pragma once

#include <tuple>
#include <utility>

#include "data/saves/records/LocalCharacterInfoData.h"
#include "data/saves/records/LocalCustomBGData.h"
#include "data/saves/records/LocalDecorationInfoData.h"
#include "data/saves/records/LocalMissionData.h"
#include "data/saves/records/LocalPurchaseInfoData.h"
#include "data/saves/records/LocalUserInfoData.h"
#include "engine/core/Runtime.h"

namespace Vorn {

/// Owns the six save records. A record stays at its address for the whole run; its entries move when it changes.
///
/// Bookkeeping changes a record in place and calls its save, and holds for this run even if that fails. What the
/// player asks for goes through TryChange, picture first, so that a failure or a crash at any moment loses nothing:
///
///     PictureBackup backup(path);
///     if (!PictureFiles::SaveScreenShotLocal(picture, path)) return false;
///     const auto post = [&](auto& missions) { missions.AddClearMissionData(...); };
///     if (!saves.TryChange<LocalMissionData>(post)) return false;
///     backup.Commit();
class OffLineDataManager {
public:
    static OffLineDataManager& Instance() { return Runtime::Get<OffLineDataManager>(); }
    OffLineDataManager();
    ~OffLineDataManager();

    LocalUserInfoData& UserInfo() { return Get<LocalUserInfoData>(); }
    LocalCharacterInfoData& CharacterInfo() { return Get<LocalCharacterInfoData>(); }
    LocalDecorationInfoData& DecorationInfo() { return Get<LocalDecorationInfoData>(); }
    LocalPurchaseInfoData& PurchaseInfo() { return Get<LocalPurchaseInfoData>(); }
    LocalMissionData& MissionInfo() { return Get<LocalMissionData>(); }
    LocalCustomBGData& CustomBGInfo() { return Get<LocalCustomBGData>(); }

    /// Applies `change` to the record and saves it. When that fails, the record is as it was, with all its pictures.
    template <class Record, class Change>
    [[nodiscard]] bool TryChange(Change&& change) {
        Record earlier = Get<Record>();
        change(Get<Record>());
        if (Save(Get<Record>())) return true;
        Get<Record>() = std::move(earlier);
        return false;
    }

    /// A record without a usable file starts fresh. No picture is read.
    void LoadOffLineData();
    void LoadUserInfoData();
    void LoadCharacterInfoData();
    void LoadDecorationInfoData();
    void LoadPurchaseInfoData();
    void LoadMissionInfoData();
    void LoadCustomBGInfoData();

    /// A save that fails is logged and leaves the old file whole.
    bool SaveAll();
    bool SaveUserInfoData() { return Save(UserInfo()); }
    [[nodiscard]] bool SaveCharacterInfoData() { return Save(CharacterInfo()); }
    [[nodiscard]] bool SaveDecorationInfoData() { return Save(DecorationInfo()); }
    bool SavePurchaseInfoData() { return Save(PurchaseInfo()); }
    bool SaveMissionInfoData() { return Save(MissionInfo()); }
    [[nodiscard]] bool SaveCustomBGInfoData() { return Save(CustomBGInfo()); }

    /// Clears every record and saves it.
    bool Clear();
    /// Deletes the file and clears the record.
    void DeleteUserInfoData();
    void DeleteCharacterInfoData();
    void DeleteDecorationInfoData();
    void DeletePurchaseInfoData();
    void DeleteMissionInfoData();
    void DeleteCustomBGInfoData();

private:
    template <class Record>
    Record& Get() {
        return std::get<Record>(_records);
    }
    template <class Record>
    static bool Save(Record& record);

    std::tuple<LocalUserInfoData, LocalCharacterInfoData, LocalDecorationInfoData, LocalPurchaseInfoData,
               LocalMissionData, LocalCustomBGData>
        _records;
};

}  // namespace Vorn
