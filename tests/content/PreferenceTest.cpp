/*
 * Checks how the preference table is read: the version comparison, typed values and the title in
 * the player's language. Each test replaces the table through SetRows and then asks the utility
 * functions, which read that shared table together with the device and option settings.
 */
#include "content/preference/PreferenceDataUtility.h"
#include "data/GameEnums.h"
#include "data/OptionDataManager.h"
#include "data/csv/CSVUtility.h"
#include "support/framework/FrameworkTest.h"

namespace Vorn {
namespace {

using namespace PreferenceDataUtility;
using PreferenceTest = FrameworkTest;

void SetRows(const std::string& rows) {
    PreferenceData() =
        CSVUtility::DeserializeDictionary<std::string, PreferenceCSVData>("Key,Value\nstring,string\n" + rows + "\n");
}

TEST_F(PreferenceTest, DottedVersionsCompareAsNumbersAndOthersAsText) {
    // Each case holds the lowest version allowed, the device's own, and whether that is outdated.
    // As numbers 10 is above 9, and 1.2.0 equals 1.2. A letter switches to text, where 1.9b is
    // above 1.10 because 9 sorts after 1.
    const std::tuple<std::string, std::string, bool> cases[] = {
        {"1.0.5", "1.0.4", true},   {"1.0.5", "1.0.5", false}, {"1.0.10", "1.0.9", true},
        {"1.9.0", "1.10.0", false}, {"1.2.0", "1.2", false},   {"1.2.1", "1.2", true},
        {"", "1.0.0", false},       {"1.9b", "1.10", true},    {"1.10b", "1.9b", false},
    };
    for (const auto& [lowest, own, outdated] : cases) {
        SetRows("MIN_VERSION," + lowest);
        device.version = own;
        EXPECT_EQ(IsUnderVersion(), outdated) << own << " against " << lowest;
    }
}

TEST_F(PreferenceTest, ValuesAreReadByType) {
    // Without rows every question is answered with false.
    EXPECT_FALSE(ValidState() || IsUnderVersion() || IsTestEnverment() || IsInspect());
    SetRows("INSPECT,TRUE\nOne,1\nHalf,0.5\nWho,Female\nINSPECT_TITLE_ENGLISH,Back\\nsoon\nINSPECT_TITLE_KOREAN,곧");
    EXPECT_TRUE(IsInspect());
    EXPECT_FALSE(GetValue<bool>("One"));
    EXPECT_EQ(GetValue<float>("Half"), 0.5F);
    EXPECT_EQ(GetValue<Gender>("Who"), Gender::Female);
    // A missing key gives zero, but a value that does not fit the type throws.
    EXPECT_EQ(GetValue<int>("Missing"), 0);
    EXPECT_THROW(GetValue<int>("Half"), DataError);
    EXPECT_THROW(GetValue<Gender>("Half"), DataError);

    // Thai has no title row, so the English one is used.
    OptionDataManager::Instance().SetLanguageType(LanguageType::Thai);
    EXPECT_EQ(InspectTitle(), "Back\nsoon");
    OptionDataManager::Instance().SetLanguageType(LanguageType::Korean);
    EXPECT_EQ(InspectTitle(), "곧");
}

}  // namespace
}  // namespace Vorn
