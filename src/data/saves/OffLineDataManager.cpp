/*
 * Moves the save records between memory and their files. Loading first settles interrupted picture
 * changes and then replaces the record in place, with a fresh one if the file is of no use. Saving
 * and deleting tell the record only after its file has really changed, so work that depends on the
 * new file waits for that.
 */
#include "data/saves/OffLineDataManager.h"

#include <filesystem>

#include "data/saves/OffLineDataUtility.h"
#include "data/saves/pictures/PictureBackup.h"
#include "data/saves/pictures/PictureFiles.h"
#include "platform/Folders.h"

namespace Vorn {
namespace {

/// False when the record starts fresh.
template <class Record>
bool Load(Record& record, const std::filesystem::path& anyPicture = {}) {
    // This has to precede the load: a damaged record is renamed by it, and the fingerprint that
    // the picture backups are matched against would be lost.
    if (!anyPicture.empty()) PictureBackup::Settle(anyPicture);
    std::optional<Record> loaded = OffLineDataUtility::LoadData<Record>(Record::DataPath, anyPicture);
    record = loaded ? std::move(*loaded) : Record();
    // The hook is optional and also runs for a fresh record.
    if constexpr (requires { record.OnLoaded(); }) record.OnLoaded();
    return loaded.has_value();
}

template <class Record>
void OnFileChanged(Record& record) {
    if constexpr (requires { record.OnSaved(); }) record.OnSaved();
}

template <class Record>
void Delete(Record& record) {
    const bool deleted = OffLineDataUtility::DeleteData(Record::DataPath);
    // The record is cleared even if the file could not be deleted; the next load then brings the
    // old content back.
    record.Clear();
    if (deleted) OnFileChanged(record);
}

}  // namespace

template <class Record>
bool OffLineDataManager::Save(Record& record) {
    if (!OffLineDataUtility::SaveData(Record::DataPath, record)) return false;
    OnFileChanged(record);
    return true;
}

// The template's body is in this file, while the header's inline saves and TryChange call it from
// elsewhere. A new record type needs its own line here, or those calls do not link.
template bool OffLineDataManager::Save(LocalUserInfoData&);
template bool OffLineDataManager::Save(LocalCharacterInfoData&);
template bool OffLineDataManager::Save(LocalDecorationInfoData&);
template bool OffLineDataManager::Save(LocalPurchaseInfoData&);
template bool OffLineDataManager::Save(LocalMissionData&);
template bool OffLineDataManager::Save(LocalCustomBGData&);

OffLineDataManager::OffLineDataManager() {
    std::error_code ignored;
    std::filesystem::create_directories(Folders::Instance().Data() / "Data", ignored);
}

// The destructor itself saves nothing.
OffLineDataManager::~OffLineDataManager() = default;

void OffLineDataManager::LoadOffLineData() {
    LoadUserInfoData();
    LoadCharacterInfoData();
    LoadDecorationInfoData();
    LoadPurchaseInfoData();
    LoadMissionInfoData();
    LoadCustomBGInfoData();
}

void OffLineDataManager::LoadUserInfoData() {
    // A damaged or unreadable file also counts as a first run, not just a missing one.
    if (!Load(UserInfo(), PictureFiles::GetProfilePath())) UserInfo().SetIsFirst(true);
}

void OffLineDataManager::LoadPurchaseInfoData() {
    Load(PurchaseInfo());
    // Writes the file even when nothing was loaded. If the old file was there but could not be
    // read, SaveValue refuses, so it is not overwritten.
    SavePurchaseInfoData();
}

// Number 0 stands for all pictures of the kind: only its folder, its record and its naming pattern
// matter.
void OffLineDataManager::LoadCharacterInfoData() { Load(CharacterInfo(), PictureFiles::GetCharacterPath(0)); }
void OffLineDataManager::LoadDecorationInfoData() { Load(DecorationInfo(), PictureFiles::GetScreenShotPath(0)); }
void OffLineDataManager::LoadMissionInfoData() { Load(MissionInfo(), PictureFiles::GetMissionThumbnailPath(0)); }
void OffLineDataManager::LoadCustomBGInfoData() { Load(CustomBGInfo(), PictureFiles::CaptureScreenShotLocalBGName(0)); }

bool OffLineDataManager::SaveAll() {
    bool saved = true;
    // `&=` does not short-circuit, so the remaining records are still saved after one fails.
    std::apply([&saved](auto&... records) { ((saved &= Save(records)), ...); }, _records);
    return saved;
}

bool OffLineDataManager::Clear() {
    // All records are empty before the first save, and stay so if a save fails.
    std::apply([](auto&... records) { (records.Clear(), ...); }, _records);
    return SaveAll();
}

void OffLineDataManager::DeleteUserInfoData() { Delete(UserInfo()); }
void OffLineDataManager::DeleteCharacterInfoData() { Delete(CharacterInfo()); }
void OffLineDataManager::DeleteDecorationInfoData() { Delete(DecorationInfo()); }
void OffLineDataManager::DeletePurchaseInfoData() { Delete(PurchaseInfo()); }
void OffLineDataManager::DeleteMissionInfoData() { Delete(MissionInfo()); }
void OffLineDataManager::DeleteCustomBGInfoData() { Delete(CustomBGInfo()); }

}  // namespace Vorn
