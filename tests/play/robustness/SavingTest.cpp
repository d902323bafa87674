/*
 * Runs the real driver as a process of its own on a prepared profile and disturbs its saving with
 * a kill, a full disk or a read-only folder. SetUp builds the profile with the game inside the
 * test and sets it aside, and ResetProfile copies it back before a run. Belongings loads what a
 * run left behind and turns it into one string, to be compared with the states before and after a
 * save. DiskSteps watches the folder, so that a kill can be timed by what has been written.
 */
#include <cstdlib>
#include <random>
#include <thread>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "data/saves/OffLineDataManager.h"
#include "data/saves/pictures/PictureFiles.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/image/Png.h"
#include "engine/image/ReadPicture.h"
#include "play/harness/PlayTest.h"
#include "play/harness/Process.h"

namespace Vorn {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// Something that the player saves: the controls she taps, from the main screen on.
struct Saving {
    // It names the test as well, so it must be unique and free of spaces.
    const char* name;
    // The last tap has to be the one that saves, because the kill test cuts the script there to
    // learn how many steps come before it.
    std::vector<std::string> taps;
};

const Saving Savings[] = {
    {"NewCharacter", {"NewCharacter", "RandomOutfit", "SaveCharacter", "Confirm"}},
    {"ChangedCharacter", {"EditCharacter1", "ChangeGender", "SaveCharacter", "Confirm"}},
    {"DeletedCharacter", {"DeleteCharacter1", "Confirm"}},
    {"NewRoom", {"Character1", "SaveRoom", "NewRoom"}},
    {"DeletedRoom", {"SaveRoom", "DeleteRoom", "Confirm"}},
    {"Post", {"MyPage", "StartStage", "FinishStage", "Confirm", "PostResult"}},
    {"NewBackground", {"BGTab", "ImportBackground", "SavePhoto"}},
    {"DeletedBackground", {"BGTab", "DeleteBackground", "Confirm"}},
};

void PrintTo(const Saving& saving, std::ostream* out) { *out << saving.name; }

/// Tells of each step that another process takes in writing or deleting the records and pictures of a data folder.
class DiskSteps {
public:
    // Build this before starting the process, since steps taken earlier go unseen. A watch does
    // not reach into subfolders, so each folder gets its own, and one that is created later has
    // none.
    explicit DiskSteps(const fs::path& data) {
        for (const auto& entry : fs::recursive_directory_iterator(data)) {
            const std::string below = entry.path().lexically_relative(data);
            if (!entry.is_directory() || !(below == "Data" || below.starts_with("LocalScreenShot"))) continue;
            // A file written under another name and then moved into place counts as three steps:
            // created, closed, moved.
            inotify_add_watch(_events, entry.path().c_str(), IN_CREATE | IN_CLOSE_WRITE | IN_MOVED_TO | IN_DELETE);
        }
    }
    ~DiskSteps() { close(_events); }

    /// Waits until there have been `wanted` steps or none has come for that long, and gives their number.
    int Await(int wanted, std::chrono::milliseconds patience) {
        pollfd ready{_events, POLLIN};
        // The patience starts afresh with each poll, so it limits the pause between steps and not
        // the whole wait. One read can bring several steps, so the result may exceed `wanted`.
        while (_count < wanted && poll(&ready, 1, static_cast<int>(patience.count())) > 0) {
            alignas(inotify_event) char buffer[4096];
            const char* end = buffer + read(_events, buffer, sizeof buffer);
            // Events differ in length: each is a fixed header followed by `len` bytes of name, and
            // a read returns whole events.
            for (const char* at = buffer; at < end; ++_count) {
                at += sizeof(inotify_event) + reinterpret_cast<const inotify_event*>(at)->len;
            }
        }
        return _count;
    }

private:
    // Opened before the constructor's body runs, which needs it for the watches. The flag keeps
    // the descriptor out of the driver that is started later.
    int _events = inotify_init1(IN_CLOEXEC);
    // Counts from construction on and not per call, so Await(5) means the fifth step of all.
    int _count = 0;
};

/// Has the real driver save something on a copy of a profile that holds one of everything.
class SavingTest : public PlayTest, public testing::WithParamInterface<Saving> {
protected:
    void SetUp() override {
        options.screenSize = {360, 640};
        _photo = folder.Write("photo.png", Png::Encode(Bitmap({80, 40}, {255, 0, 0, 255})));
        ReachMain();
        OffLineDataManager& saves = OffLineDataManager::Instance();
        // The entries added below come without pictures, and Belongings demands one for each. The
        // indexes must therefore match: room 1, post 0 and background 0.
        for (const fs::path& picture : {PictureFiles::GetScreenShotPath(1), PictureFiles::GetMissionThumbnailPath(0),
                                        PictureFiles::CaptureScreenShotLocalBGName(0)}) {
            fs::copy_file(_photo, picture);
        }
        saves.DecorationInfo().AddDecorationData(1, 0, true, {});
        saves.MissionInfo().AddClearMissionData(0, 1, 5);
        saves.CustomBGInfo().AddCustomBGData(0);
        saves.UserInfo().SetADPackageRewardDateTime(*options.now);
        saves.UserInfo().SetAppRecommendRewardDateTime(*options.now);
        Play("wait 1");
        ASSERT_TRUE(saves.SaveAll());
        // Belongings quits the game when it is done, so nothing has the folder in use when it is
        // renamed.
        _before = Belongings();
        fs::rename(options.dataFolder, folder / "profile");
        ResetProfile();
    }

    void ResetProfile() {
        // The whole folder goes, so that a half-written file from a killed run cannot reach the
        // next one.
        fs::remove_all(options.dataFolder);
        fs::copy(folder / "profile", options.dataFolder, fs::copy_options::recursive);
    }

    static std::string Command(const fs::path& data) {
        // The fixed size and time keep one run like the next, which the counting of steps relies
        // on.
        return fmt::format("velvane-drive --data-dir {} --size 360x640 --now 2027-01-05T11:00:00", data.string());
    }

    std::string Script() const {
        std::string script = fmt::format("pick {}\nuntil Start\ntap Start\nuntil NewCharacter\n", _photo.string());
        // Each control is awaited, given half a second and then tapped. The wait at the end leaves
        // time for the save to finish.
        for (const std::string& tap : GetParam().taps) script += fmt::format("until {0}\nwait 0.5\ntap {0}\n", tap);
        return script + "wait 2\nview\n";
    }

    /// What the next start finds. It fails the test unless all six records load and every entry has its picture.
    std::string Belongings() {
        // Quitting first makes the game load its records from disk instead of going on with those
        // in memory.
        Quit();
        Game();
        EXPECT_FALSE(log.TakeWarning("starts fresh"));
        for (const char* name :
             {"UserInfo", "CharacterInfo", "DecorationInfo", "PurchaseInfo", "MissionInfo", "CustomBG"})
            EXPECT_TRUE(exists(options.dataFolder / "Data" / (name + std::string(".data")))) << name;

        OffLineDataManager& saves = OffLineDataManager::Instance();
        std::vector<fs::path> pictures;
        for (const auto& character : saves.CharacterInfo().CharacterList)
            pictures.push_back(PictureFiles::GetCharacterPath(character.CharacterIndex));
        for (const auto& room : saves.DecorationInfo().DecorationInfoDataList)
            pictures.push_back(PictureFiles::GetScreenShotPath(room.Index));
        for (const int post : saves.MissionInfo().GetMissionIndexList())
            pictures.push_back(PictureFiles::GetMissionThumbnailPath(post));
        for (const auto& background : saves.CustomBGInfo().CustomBGList)
            pictures.push_back(PictureFiles::CaptureScreenShotLocalBGName(background.Index));
        // The pictures count too, so that an entry with another's picture is neither the old nor the new.
        std::vector<std::string> contents;
        for (const fs::path& picture : pictures) {
            EXPECT_NO_THROW(ReadPicture(picture)) << picture;
            // A file that cannot be read counts as empty, so the remaining entries are still
            // checked.
            contents.push_back(fmt::format("{:x}", std::hash<std::string>()(Files::Read(picture).value_or(""))));
        }

        // The user and purchase records must exist but are left out here, so a change in them
        // makes a result neither old nor new.
        const Value all = Value::List({ToValue(saves.CharacterInfo()), ToValue(saves.DecorationInfo()),
                                       ToValue(saves.MissionInfo().CompleteMissionInfoList),
                                       ToValue(saves.CustomBGInfo()), ToValue(contents)});
        Quit();
        return Json::Write(all);
    }

    /// The driver, which could not write, has played to the end and said so, and every file is as it was.
    void ExpectRefusal(Process& game) {
        EXPECT_EQ(game.Wait(), 0) << game.Output() << game.Errors();
        EXPECT_THAT(game.Output(), HasSubstr("couldn’t be saved"));
        const fs::path profile = folder / "profile";
        for (const auto& entry : fs::recursive_directory_iterator(profile)) {
            const fs::path name = entry.path().lexically_relative(profile);
            if (name.extension() != ".png" && name.extension() != ".data") continue;
            // Comparing inside EXPECT_TRUE keeps whole pictures out of the failure message.
            EXPECT_TRUE(Files::Read(options.dataFolder / name) == Files::Read(entry.path())) << name;
        }
    }

    // What Belongings gave for the untouched profile, the old state that a kill may leave.
    std::string _before;

private:
    fs::path _photo;
};

TEST_P(SavingTest, AKillLeavesTheOldOrTheNewWithEveryPicture) {
    // The steps of a whole run, less those of the start-up.
    const auto countSteps = [this](const std::string& script) {
        ResetProfile();
        DiskSteps steps(options.dataFolder);
        Process game(Command(options.dataFolder), script);
        EXPECT_EQ(game.Wait(), 0) << game.Output() << game.Errors();
        // The driver has ended, so without any patience this just empties the queue. The 1000 is a
        // bound that is not meant to be reached.
        return steps.Await(1000, 0ms);
    };
    const std::string script = Script();
    // Cutting before the last tap counts what comes ahead of the save. With 7 steps there and 12
    // in the whole run, the kills fall on steps 8 to 12, both included.
    const int first = countSteps(script.substr(0, script.rfind("tap "))) + 1;
    const int last = countSteps(script);
    // This reads what the full run has just left, so it must come before the next ResetProfile.
    const std::string after = Belongings();
    ASSERT_NE(after, _before);

    const char* wanted = std::getenv("VELVANE_KILLS");
    // The fixed seed repeats the same choices, and a larger number of kills goes on from the same
    // beginning.
    std::mt19937 random(1);
    int keptOld = 0, kills = 0;
    for (; kills < (wanted ? std::atoi(wanted) : 2); ++kills) {
        ResetProfile();
        DiskSteps steps(options.dataFolder);
        Process game(Command(options.dataFolder), script);
        const int step = std::uniform_int_distribution(first, last)(random);
        ASSERT_GE(steps.Await(step, 60s), step);
        // About half the kills come up to two milliseconds late, so that they also fall between
        // two steps.
        if (random() % 2) std::this_thread::sleep_for(random() % 2000 * 1us);
        game.Kill();

        const std::string found = Belongings();
        EXPECT_THAT(found, testing::AnyOf(_before, after)) << "killed at step " << step;
        keptOld += found == _before;
    }
    fmt::print("{}: {} kills, {} of them before the record was replaced\n", GetParam().name, kills, keptOld);
}

TEST_P(SavingTest, AFullDiskIsToldOfAndLosesNothing) {
    // The trial mount lives in a namespace of its own and goes away with the process, so the
    // folder seen from here stays as it was.
    if (Process("unshare -rm mount -t tmpfs none " + folder.Path().string()).Wait() != 0)
        GTEST_SKIP() << "this machine lets us mount no disk";

    // The profile goes onto a small disk in memory, which is then filled up. `cat` is bound to
    // fail once the disk is full, so its error is dropped. The disk disappears with the process,
    // so the data is copied out first, and a driver that fails passes its own exit code on.
    const fs::path play = folder.Write("play.sh", fmt::format(R"(cd {}
        mkdir disk && mount -t tmpfs -o size=100m none disk && cp -r profile disk/data || exit 9
        cat /dev/zero >disk/ballast 2>/dev/null
        {} && rm -r data && cp -r disk/data data)",
                                                              folder.Path().string(), Command("disk/data")));
    Process game("unshare -rm sh " + play.string(), Script());
    ExpectRefusal(game);
}

TEST_P(SavingTest, AReadOnlyFolderIsToldOfAndLosesNothing) {
    const std::string data = options.dataFolder;
    ASSERT_EQ(Process("chmod -R a-w " + data).Wait(), 0);
    // Root would write all the same.
    Process game((geteuid() == 0 ? "setpriv --bounding-set -all " : "") + Command(data), Script());
    ExpectRefusal(game);
    // Without write permission the folder could not be cleared away afterwards.
    Process("chmod -R u+w " + data).Wait();
}

INSTANTIATE_TEST_SUITE_P(, SavingTest, testing::ValuesIn(Savings), testing::PrintToStringParamName());

}  // namespace
}  // namespace Vorn
