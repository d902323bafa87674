/*
 * Feeds randomly damaged tables and save files to the loaders and then uses whatever they return.
 * Mutated makes the damage from a seeded generator, so a failing run can be repeated. A table has
 * to give rows or a DataParserException, and saves have to load into records that can still be
 * counted up, queried and saved. Using the records matters as much as loading them, since a bad
 * value may do harm only later.
 */
#include <random>

#include "DataTest.h"
#include "FullSaves.h"
#include "data/csv/CSVUtility.h"
#include "data/tables/CSVDataManager.h"
#include "engine/core/Files.h"

namespace Vorn {
namespace {

/// Damaged input may be refused, but must never crash. The sanitizers give these tests their teeth.
class MutationTest : public DataTest {
protected:
    /// A few cuts, flipped bytes, troublesome tokens and absurd numbers.
    std::string Mutated(std::string text) {
        // "\xF0\x9F" is the start of a four-byte UTF-8 character without its end. The zero byte
        // needs its length, because a view made from the bare literal would be empty.
        static constexpr std::string_view Tokens[] = {"\"", "'", ",",    "\n",       "\r",     "[",
                                                      "{",  "}", "null", "\xF0\x9F", {"\0", 1}};
        // These lie at or beyond the edges of the integer types, and 1e999 is too large even for a
        // double.
        static constexpr std::string_view Numbers[] = {
            "-1", "2147483647", "-2147483648", "9223372036854775807", "-4611686018427387905", "1e38", "1e999"};
        // Makes one or two edits. An erase can empty the text, and then the loop has to stop,
        // because Below(0) would divide by zero.
        for (std::size_t edits = 1 + Below(2); edits > 0 && !text.empty(); --edits) {
            const std::size_t at = Below(text.size());
            // The first digit at or after the chosen place. If there is none, a number edit
            // changes nothing.
            const std::size_t digit = text.find_first_of("0123456789", at);
            switch (Below(6)) {
                case 0: text.erase(at, Below(12)); break;
                case 1: text[at] = static_cast<char>(Below(256)); break;
                case 2: text.insert(at, Tokens[Below(std::size(Tokens))]); break;
                // Takes the draws 3, 4 and 5, so half of the edits aim at numbers.
                default:
                    if (digit != std::string::npos) text.replace(digit, 1, Numbers[Below(std::size(Numbers))]);
            }
        }
        return text;
    }

    template <class Row, class Use>
    void ReadMutations(const std::string& table, Use use) {
        constexpr int Runs = 3000;
        int refused = 0;
        for (int run = 0; run < Runs; ++run) {
            try {
                // The type row is part of the text and gets damaged too. Only DataParserException
                // counts as a refusal, and another exception fails the test.
                for (const Row& row : CSVUtility::DeserializeList<Row>(Mutated(table))) use(row);
            } catch (const DataParserException&) {
                ++refused;
            }
        }
        // Guards the test itself: if no run or every run were refused, the mutations would be too
        // weak or too strong to show anything.
        EXPECT_THAT(refused, testing::AllOf(testing::Gt(0), testing::Lt(Runs))) << table;
    }

private:
    std::size_t Below(std::size_t limit) { return _random() % limit; }

    // The fixed seed gives the same damage each time. Each test has its own fixture and starts the
    // sequence afresh, so a further draw shifts all later ones in that test.
    std::mt19937 _random{1};
};

TEST_F(MutationTest, TablesEndInRowsOrErrors) {
    ReadMutations<PartsCSVData>(Table("Index,IsView,ViewDateTime,Gender,Parts", {"1,1,2020-01-01 10:00,2,'Hair,Bag'"}),
                                [](const auto& row) { return row.IsView() + row.IsNew() + row.IsSetParts(); });
    ReadMutations<DecorationItemCSVData>(
        Table("DecorationItemType,SpeechBubbleTextColor,ObjectDragSizeX", {"UI,#4A3548,1.5"}),
        [](const auto& row) { EXPECT_TRUE(std::isfinite(row.ObjectDragSizeX)); });
    // The quoted cell keeps its comma, so "2,3" is one list of two indexes.
    ReadMutations<ItemSetCSVData>(Table("Index,PartsIndexList", {"1,\"2,3\""}),
                                  [](const auto& row) { row.Thumbnails(); });
    ReadMutations<LocalPushRewardCSVData>(
        Table("LocalPushType,LastLoginCheckDayCount,LastLoginPushTime", {"1,3,2020-01-01 20:30"}),
        [](const auto& row) { DateStamp::Decode(row.LocalPushTime()); });
}

TEST_F(MutationTest, SaveFilesEndInUsableRecordsOrAreMovedAside) {
    constexpr int Runs = 200;
    // Nothing here needs to reach the disk, and syncing would take most of the time.
    const Files::WriteFault noWrites([](auto, const auto&) { return true; });
    for (int run = 0; run < Runs; ++run) {
        for (const auto& [name, json] : FullSaves) {
            // This damage lies beneath an intact encryption and reaches the JSON reader. Every
            // tenth run also damages the encrypted bytes, which tests the step before it.
            WriteSave(name, Mutated(json));
            if (run % 10 == 0) folder.Write(SaveFile(name), Mutated(Files::Read(SaveFile(name)).value()));
        }
        Saves().LoadOffLineData();

        LocalUserInfoData& user = Saves().UserInfo();
        // A count loaded at the very top of its range would overflow here, so loading has to leave
        // room for one more.
        ++user.ReviewCheckValueInfo.ScreenShotCount;
        ++user.AppRecommendCheckCount;
        user.IsADPackageRewardValidState();
        user.LastLoginTime().ToString();
        LocalMissionData& missions = Saves().MissionInfo();
        ++missions.TodayClearMissionCount;
        missions.MissionEventInitializeCheck();
        // The next index has to be free whatever indexes the damaged list holds.
        EXPECT_EQ(missions.GetCompleteMissionInfo(missions.GetNextMissionIndex()), nullptr);
        EXPECT_GE(missions.GetTotalFollowerCount(), 0);
        Saves().PurchaseInfo().IsADPurchasePackageItemAcquireOneDay(2);
        Saves().CustomBGInfo().AddCustomBGData(Saves().CustomBGInfo().GetNextMinIndex());
        Saves().SaveAll();
    }
    // Besides the six current files, the folder gathers those moved aside. The bounds ask for more
    // than one file a run on average but fewer than five of the six, so both refusal and
    // acceptance must occur.
    const auto files = std::distance(std::filesystem::directory_iterator(DataFolder() / "Data"), {});
    EXPECT_THAT(files, testing::AllOf(testing::Gt(Runs), testing::Lt(5 * Runs)));
}

}  // namespace

}  // namespace Vorn
