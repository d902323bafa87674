/*
 * Checks that save files and the pictures belonging to them survive first starts, damaged files,
 * changed keys, failed writes and killed processes. A typical test puts files into the data
 * folder, calls Start to load them, changes records through Saves() and compares memory with disk.
 * Calling Start again stands for a restart, so what is seen after it has come from disk.
 * Characters are saved with a picture as wide as their motion number, so one number tells whether
 * a record and its picture belong together.
 */
#include <cstdlib>

#include <sys/wait.h>
#include <unistd.h>

#include "DataTest.h"
#include "FullSaves.h"
#include "data/saves/EncryptionUtility.h"
#include "data/saves/pictures/PictureBackup.h"
#include "data/saves/pictures/PictureFiles.h"
#include "engine/core/Files.h"
#include "platform/Config.h"

namespace Vorn {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class SaveFileTest : public DataTest {
protected:
    // The names come without their folders and sorted by the set, so ElementsAre can state a
    // folder's whole content whatever order the file system lists it in.
    static std::set<std::string> FilesIn(const fs::path& directory) {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(directory)) names.insert(entry.path().filename());
        return names;
    }

    // Goes through the openssl command instead of EncryptionUtility, so a mistake made the same
    // way in encrypting and decrypting cannot hide. ASSERT_EQ needs a function returning void, and
    // its failure ends this helper but not the calling test.
    static void OpenSsl(std::string_view direction, const fs::path& from, const fs::path& to) {
        std::string key;
        // The -K option takes hex digits. Each character becomes two of them, 'A' for example
        // "41", so 32 characters give the 64 digits of a 256-bit key.
        for (const char c : std::string_view("Qm7Rw2Xz9Hc4Vp6Jt3Ky8Nb5Ld1Fs0Ge")) key += fmt::format("{:02x}", int{c});
        const auto command = fmt::format("openssl enc {} -aes-256-ecb -K {} -in '{}' -out '{}'", direction, key,
                                         from.string(), to.string());
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    /// Saves a character as the editor does. Its motion is also its picture's width.
    static bool SaveCharacter(int slot, int motion) {
        const fs::path path = PictureFiles::GetCharacterPath(slot);
        // The backup must be taken before the picture is overwritten, and Commit may come only
        // after the record is saved too. On either early return the backup goes out of scope
        // uncommitted, and the picture of the earlier record has to be back.
        PictureBackup backup(path);
        if (!PictureFiles::SaveScreenShotLocal(Bitmap({motion, 1}), path)) return false;
        const auto change = [&](auto& characters) { characters.InsetCharacter(slot, Gender::Male, {}, motion); };
        if (!Saves().TryChange<LocalCharacterInfoData>(change)) return false;
        backup.Commit();
        return true;
    }

    static void ExpectOnlyCharacter(int motion) {
        // A wrong count has to stop here, because the next lines index element 0.
        ASSERT_EQ(Saves().CharacterInfo().CharacterList.size(), 1U);
        EXPECT_EQ(Saves().CharacterInfo().CharacterList[0].MotionIndex, motion);
        EXPECT_EQ(Width(Saves().CharacterInfo().CharacterList[0].Thumbnail.Get()), motion);
        // Comparing the whole folder also catches a leftover backup or the picture of a second
        // character whose save was refused.
        EXPECT_THAT(FilesIn(PictureFiles::GetScreenShotLocalPath()), ElementsAre("Character_1.png"));
    }
};

TEST_F(SaveFileTest, TheFirstStartIsFreshAndWritesOnlyTheUnlocks) {
    WriteTable("Language", "Key,English", {"MISSION_ACCOUNT_NAME,Star", "MISSION_ACCOUNT_PROFILE,Hello"});
    Start();
    // Of all the records just this one is on disk after a start. The others get there with a later
    // save.
    EXPECT_THAT(FilesIn(DataFolder() / "Data"), ElementsAre("PurchaseInfo.data"));
    EXPECT_TRUE(Saves().UserInfo().IsFirst());
    EXPECT_EQ(Saves().UserInfo().NickName(), "Star");
    EXPECT_EQ(Saves().UserInfo().Introduce(), "Hello");
}

TEST_F(SaveFileTest, FilesMadeWithOpenSslLoadAndAreWrittenBackTheSame) {
    create_directories(DataFolder() / "Data");
    for (const auto& [name, json] : FullSaves) OpenSsl("-e", folder.Write("plain", json), SaveFile(name));
    Start();
    // With the loaded originals gone, the files decrypted below can only be the ones SaveAll
    // wrote.
    for (const auto& [name, json] : FullSaves) fs::remove(SaveFile(name));
    ASSERT_TRUE(Saves().SaveAll());

    for (const auto& [name, json] : FullSaves) {
        OpenSsl("-d", SaveFile(name), folder / "plain");
        std::string written = Files::Read(folder / "plain").value();
        EXPECT_THAT(written, testing::StartsWith("{\n    \""));
        // Takes out the indentation so that the text matches the compact JSON in FullSaves. Spaces
        // inside string values go too, so the texts in FullSaves must not contain any.
        std::erase_if(written, [](char c) { return c == ' ' || c == '\n'; });
        EXPECT_EQ(written, json);
    }
}

TEST_F(SaveFileTest, AFileOfAnotherVersionLoadsWhatItShares) {
    WriteSave("UserInfo.data", R"({"Coins": [1], "SkinIndex": 4, "_profileSprite": {"instanceID": 7}, "SnId": null})");
    Start();
    EXPECT_EQ(Saves().UserInfo().SkinIndex, 4);
    // The file holds no nickname, so the default applies. It shows as the bare key because this
    // test writes no Language table.
    EXPECT_EQ(Saves().UserInfo().NickName(), "MISSION_ACCOUNT_NAME");
    // A file that loads only in part still counts as an earlier start.
    EXPECT_FALSE(Saves().UserInfo().IsFirst());
}

TEST_F(SaveFileTest, EveryDamagedFileIsMovedAsideAndKept) {
    const auto encrypted = [](std::string_view json) {
        return EncryptionUtility::EncryptData(json, EncryptType::File).value();
    };
    const std::string whole = FullSaves.at("CharacterInfo.data");
    // After the first entry come a cut at 37 bytes, which is two 16-byte AES blocks and 5 bytes
    // over, then a different key, JSON that is no object, a list with one good and one bad entry,
    // a number too large for an int, and a byte that is not valid UTF-8.
    const std::string damaged[] = {
        "",
        encrypted(whole).substr(0, 37),
        EncryptionUtility::Encrypt(whole, std::string(32, 'k')).value(),
        encrypted("null"),
        encrypted(R"({"CharacterList": [{"CharacterIndex": 1}, {"PartsList": "hat"}]})"),
        encrypted(R"({"CharacterList": [{"MotionIndex": 1e40}]})"),
        encrypted("{\"Name\": \"\xFF\"}"),
    };
    // An intact neighbour, to show that damage in one file does not cost the player another.
    WriteSave("CustomBG.data", FullSaves.at("CustomBG.data"));
    for (const std::string& bytes : damaged) {
        folder.Write(SaveFile("CharacterInfo.data"), bytes);
        Start();
        EXPECT_TRUE(log.TakeWarning("CharacterInfo.data"));
        // Nothing is taken over from a damaged file, not even the well-formed first character of
        // the mixed list.
        EXPECT_TRUE(Saves().CharacterInfo().CharacterList.empty());
        EXPECT_EQ(Saves().CustomBGInfo().CustomBGCount(), 1);
        // Saving must work again once the damaged file is out of the way. The file written here is
        // overwritten by the next round.
        EXPECT_TRUE(Saves().SaveCharacterInfoData());
    }
    // The copies are numbered in the order of the starts, from .damaged-1 for damaged[0] to
    // .damaged-7 for damaged[6], so a later one must not replace an earlier one.
    for (std::size_t i = 0; i < std::size(damaged); ++i) {
        EXPECT_EQ(Files::Read(SaveFile(fmt::format("CharacterInfo.data.damaged-{}", i + 1))), damaged[i]);
    }
}

TEST_F(SaveFileTest, AStartWithTheWrongKeyCanBeUndoneWithEveryPicture) {
    using namespace PictureFiles;
    Start();
    const fs::path pictures[] = {GetCharacterPath(12), GetScreenShotPath(1), GetMissionThumbnailPath(0),
                                 CaptureScreenShotLocalBGName(3), GetProfilePath()};
    for (const fs::path& picture : pictures) ASSERT_TRUE(Files::Write(picture, "hers"));
    ASSERT_TRUE(SaveCharacter(1, 5) && Saves().SaveAll());

    // Each key finds the saves of the one before it damaged.
    for (const char key : {'a', 'b'}) {
        Config::Instance().Set("saves.key", std::string(32, key));
        // Loads again within the same run, now with the new key. The pictures have to be set aside
        // along with the records, or the writes of "newer" below would destroy them.
        Saves().LoadOffLineData();
        for (const fs::path& picture : pictures) ASSERT_TRUE(Files::Write(picture, "newer"));
        ASSERT_TRUE(SaveCharacter(Saves().CharacterInfo().GetNextCharacterIndex(), 6) && Saves().SaveAll());
    }

    // The paths are collected first because renaming files during a directory walk can make the
    // iterator skip or repeat entries.
    const std::vector<fs::path> files(fs::recursive_directory_iterator(DataFolder()), {});
    for (const fs::path& file : files) {
        // Only the set from the first wrong key is put back. Dropping the last extension turns
        // CharacterInfo.data.damaged-1 into CharacterInfo.data, and the rename replaces the newer
        // file of that name.
        if (file.extension() == ".damaged-1") fs::rename(file, fs::path(file).replace_extension());
    }
    Start();
    // Width 5 is the first character's picture. The ones saved under the wrong keys are 6 wide.
    EXPECT_EQ(Width(Saves().CharacterInfo().CharacterList.at(0).Thumbnail.Get()), 5);
    for (const fs::path& picture : pictures) EXPECT_EQ(Files::Read(picture), "hers") << picture;
}

TEST_F(SaveFileTest, AFileThatCouldNotBeReadIsNeverOverwritten) {
    // A link to a drive that is not there is out of reach for any user, unlike a file without permissions.
    create_directories(DataFolder() / "Data");
    create_symlink(folder / "drive/unlocks", SaveFile("PurchaseInfo.data"));
    Start();
    EXPECT_TRUE(log.TakeWarning("cannot be read"));

    // The target becomes readable while the game is running. SaveAll must still refuse this one
    // record, since memory never held its content, and still write the others.
    WriteSave(folder / "drive/unlocks", FullSaves.at("PurchaseInfo.data"));
    EXPECT_FALSE(Saves().SaveAll());
    EXPECT_TRUE(exists(SaveFile("CustomBG.data")));
    Start();
    // The unlock can only come from the file behind the link, so it was not overwritten.
    EXPECT_TRUE(Saves().PurchaseInfo().IsADPurchasePartsItem(3));
}

TEST_F(SaveFileTest, AnUnusableKeyIsRefusedBeforeItCanWriteAndIsNotTold) {
    Start();
    ASSERT_TRUE(SaveCharacter(1, 5));
    // The setting is named, and the key is kept to itself.
    for (const char* key : {"secret", ""}) {
        // The exact message is compared, so a text that also quoted the refused value would fail.
        EXPECT_THAT(
            [&] { Config::Instance().Set("saves.key", key); },
            testing::ThrowsMessage<DataError>(testing::StrEq("saves.key: expected a text of 32 ASCII characters")));
    }
    // The earlier key must still be in use after the refusals, otherwise the restart could not
    // read this save.
    ASSERT_TRUE(SaveCharacter(1, 6));
    Start();
    ExpectOnlyCharacter(6);
}

TEST_F(SaveFileTest, AFailureAtAnyStepLeavesTheEarlierRecordWithItsPictures) {
    using Files::WriteStep;
    Start();
    ASSERT_TRUE(SaveCharacter(1, 5));
    for (const std::string failing : {".png", ".data"}) {
        for (const WriteStep step : {WriteStep::Open, WriteStep::Write, WriteStep::Sync, WriteStep::Rename}) {
            SCOPED_TRACE(fmt::format("{} at step {}", failing, static_cast<int>(step)));
            // The fault lasts for one round of the loop and hits one step of one kind of file.
            // With ".png" the record is never reached. With ".data" the new picture is already in
            // place and has to be undone.
            const Files::WriteFault fault(
                [&](WriteStep at, const fs::path& file) { return at == step && file.extension() == failing; });
            EXPECT_FALSE(SaveCharacter(1, 6));
            EXPECT_FALSE(SaveCharacter(2, 7));
            // Deleting writes a record but no picture, so it could not fail in the ".png" rounds.
            if (failing == ".data") {
                EXPECT_FALSE(Saves().TryChange<LocalCharacterInfoData>([](auto& saved) { saved.DeleteCharacter(1); }));
            }
            EXPECT_TRUE(log.TakeWarning("cannot write"));
            // Checked before and after the restart, because memory and disk could each have kept
            // the failed change.
            ExpectOnlyCharacter(5);
            Start();
            ExpectOnlyCharacter(5);
        }
    }
    EXPECT_TRUE(SaveCharacter(1, 8));
    ExpectOnlyCharacter(8);
    Start();
    ExpectOnlyCharacter(8);
}

TEST_F(SaveFileTest, AKillAtAnyStepLeavesThePictureOfTheRecordThatIsThere) {
    using Files::WriteStep;
    /// An entry whose picture is replaced where it is, and what tells her change and its picture.
    struct Replaced {
        const char* name;
        fs::path picture;
        std::function<bool(int)> save;
        // Both return the number given to the save, one read from the record and the other from
        // the width of the picture.
        std::function<int()> saved, pictured;
    };
    const auto character = []() -> const LocalCharacter& { return Saves().CharacterInfo().CharacterList.at(0); };
    Start();
    const Replaced replacing[] = {
        {"character", PictureFiles::GetCharacterPath(1),
         [](int motion) {
             const auto change = [&](auto& saved) { saved.InsetCharacter(1, Gender::Male, {}, motion); };
             return Saves().TryChange<LocalCharacterInfoData>(change);
         },
         [&] { return character().MotionIndex; }, [&] { return Width(character().Thumbnail.Get()); }},
        {"profile", PictureFiles::GetProfilePath(),
         [](int skin) { return Saves().TryChange<LocalUserInfoData>([&](auto& user) { user.SkinIndex = skin; }); },
         [] { return Saves().UserInfo().SkinIndex; }, [] { return Width(Saves().UserInfo().ProfileSprite()); }},
    };

    for (const Replaced& entry : replacing) {
        // The last kill comes after the save, before the backup is let go.
        for (const std::string killed : {".png", ".data", ""}) {
            for (const WriteStep step : {WriteStep::Open, WriteStep::Write, WriteStep::Sync, WriteStep::Rename}) {
                SCOPED_TRACE(fmt::format("{}: killed in {} at step {}", entry.name, killed, static_cast<int>(step)));
                Start();
                // Every round begins with record and picture both at 5, so that a 6 afterwards can
                // only come from the child.
                ASSERT_TRUE(PictureFiles::SaveScreenShotLocal(Bitmap({5, 1}), entry.picture) && entry.save(5));

                // The child starts with a copy of the loaded saves, and its changes in memory do
                // not reach the parent. Only what it left on disk does.
                const pid_t child = fork();
                if (child == 0) {
                    const Files::WriteFault kill([&](WriteStep at, const fs::path& file) {
                        if (at == step && file.extension() == killed) _exit(0);
                        return false;
                    });
                    // No destructor runs past _exit, just as none does in a killed game.
                    PictureBackup backup(entry.picture);
                    if (PictureFiles::SaveScreenShotLocal(Bitmap({6, 1}), entry.picture) && entry.save(6))
                        backup.Commit();
                    // With no kill on the way, the child ends here while the backup is still in
                    // scope, so Commit has run but the destructor has not. It also keeps the child
                    // from running on into the rest of the test.
                    _exit(0);
                }
                ASSERT_EQ(waitpid(child, nullptr, 0), child);

                Start();
                // A kill in ".data" leaves the new picture, 6 wide, beside the old record with 5,
                // so the start has to bring back the old picture. Even a kill at Rename counts as
                // not saved.
                EXPECT_EQ(entry.saved(), killed.empty() ? 6 : 5);
                EXPECT_EQ(entry.pictured(), entry.saved());
                for (const auto& file : fs::directory_iterator(entry.picture.parent_path()))
                    EXPECT_NE(file.path().extension().string(), ".old") << file.path();
                // No step is hit in this case, so a single round is enough.
                if (killed.empty()) break;
            }
        }
    }
}

TEST_F(SaveFileTest, APictureGoesOnlyOnceNoSavedEntryNamesIt) {
    Start();
    const auto written = [](const fs::path& path) {
        EXPECT_TRUE(PictureFiles::SaveScreenShotLocal(Bitmap({1, 1}), path));
        return path;
    };
    const fs::path pictures = DataFolder() / "LocalScreenShot";
    const fs::path dropped[] = {written(pictures / "Character_1.png"), written(pictures / "ScreendShot_1.png"),
                                written(pictures / "CustomBG/CustomBG_0.png")};
    const fs::path kept[] = {written(pictures / "Character_2.png"), written(pictures / "ScreendShot_2.png"),
                             written(pictures / "CustomBG/CustomBG_1.png"),
                             written(pictures / "CustomBG/CustomBG_2.png")};
    const auto add = [](int index) {
        Saves().CharacterInfo().InsetCharacter(index, Gender::Male, {}, 0);
        Saves().DecorationInfo().AddDecorationData(index, 0, false, {});
        Saves().CustomBGInfo().AddCustomBGData(index);
    };
    Saves().CustomBGInfo().AddCustomBGData(0);
    add(1);
    add(2);
    for (const int index : {1, 2}) {
        Saves().CharacterInfo().DeleteCharacter(index);
        Saves().DecorationInfo().DeleteDecorationData(index);
    }
    // The argument is not the number in the file name: of the three backgrounds, it is
    // CustomBG_0.png that loses its entry.
    Saves().CustomBGInfo().DeleteCustomBGData(2);
    // Index 2 is deleted and added again before any save, so its pictures are in use and must
    // stay.
    add(2);
    {
        // While no write succeeds, the records on disk may still name the pictures, so none may go
        // yet.
        const Files::WriteFault fullDisk([](auto, const auto&) { return true; });
        EXPECT_FALSE(Saves().SaveAll());
    }
    for (const fs::path& path : dropped) EXPECT_TRUE(exists(path)) << path;

    // The deletions held back by the failed save are carried out now.
    EXPECT_TRUE(Saves().SaveAll());
    for (const fs::path& path : dropped) EXPECT_FALSE(exists(path)) << path;
    for (const fs::path& path : kept) EXPECT_TRUE(exists(path)) << path;

    Saves().DeleteCustomBGInfoData();
    EXPECT_FALSE(exists(SaveFile("CustomBG.data")));
    // The folder itself has to remain, since is_empty throws when the path does not exist.
    EXPECT_TRUE(fs::is_empty(pictures / "CustomBG"));
}

TEST_F(SaveFileTest, LoadingTouchesNoPictureFile) {
    for (const auto& [name, json] : FullSaves) WriteSave(name, json);
    WritePicture("DefaultProfile/DefaultProfile", 9);
    Start();
    // There is no profile picture yet, so the default one, 9 wide, is shown.
    EXPECT_EQ(Width(Saves().UserInfo().ProfileSprite()), 9);

    // Pictures that appear only after the load are still found.
    for (const char* name : {"Character_2", "ScreendShot_1", "MissionThumbnail/Mission_1", "CustomBG/CustomBG_3"}) {
        ASSERT_TRUE(PictureFiles::SaveScreenShotLocal(Bitmap({4, 4}),
                                                      DataFolder() / fmt::format("LocalScreenShot/{}.png", name)));
    }
    EXPECT_EQ(Width(Saves().CharacterInfo().GetCharacterInfo(2)->Thumbnail.Get()), 4);
    EXPECT_EQ(Width(Saves().DecorationInfo().GetDecorationThumbnailsprite(1)), 4);
    EXPECT_EQ(Width(Saves().MissionInfo().GetCompleteMissionInfo(1)->Thumbnail.Get()), 4);
    EXPECT_EQ(Width(Saves().CustomBGInfo().GetCustomBGSprite(3)), 4);

    // An empty bitmap is refused and must not become the profile picture.
    EXPECT_FALSE(LocalUserInfoData::SaveProfileImage({}));
    EXPECT_TRUE(LocalUserInfoData::SaveProfileImage(Bitmap({128, 128})));
    EXPECT_TRUE(exists(DataFolder() / "Profile/Profile.png"));
    Start();
    EXPECT_EQ(Width(Saves().UserInfo().ProfileSprite()), 128);
}

TEST_F(SaveFileTest, AbsurdNumbersAreSafeToUse) {
    WriteSave("MissionInfo.data",
              R"({"TodayClearMissionCount": 2147483647, "LastMissionEventClearBinaryTime": 9223372036854775807,
        "CompleteMissionInfoList": [{"MissionIndex": 2147483647, "LikeValue": -9223372036854775808}, {"MissionIndex": 1}]})");
    // 1e300 is beyond the range of a float, about 3.4e38. -1e38 fits, but its square does not,
    // which is why the matrix is multiplied by itself below.
    WriteSave("DecorationInfo.data", R"({"DecorationInfoDataList": [{"DecorationCharacterList": [
        {"Gender": 77, "Scale": {"x": 1e300}, "Rotation": {"y": -1e38}}]}]})");
    Start();
    // The highest index plus one would overflow here, so the answer follows the usable entry 1
    // instead.
    EXPECT_EQ(Saves().MissionInfo().GetNextMissionIndex(), 2);
    EXPECT_EQ(Saves().MissionInfo().TotalFollowerCount(), "0");
    // Strictly below the maximum, so that one more mission can still be counted.
    EXPECT_LT(Saves().MissionInfo().TodayClearMissionCount, std::numeric_limits<int>::max());
    EXPECT_EQ(Saves().MissionInfo().LastMissionEventClearTime(), DateTime::Max());

    const DecorationCharacter& doll = Saves().DecorationInfo().GetDecorationInfo(0)->DecorationCharacterList.at(0);
    const Mat4 placement = Compose(doll.Position, doll.Rotation, doll.Scale);
    EXPECT_TRUE(std::isfinite((placement * placement)[0][0]));
    // 77 is no Gender and falls back to Female.
    EXPECT_EQ(doll.Gender, Gender::Female);
}

}  // namespace

}  // namespace Vorn
