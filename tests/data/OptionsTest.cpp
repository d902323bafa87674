/*
 * Checks that options fall back to defaults, reach the SoundManager and survive a restart. Each
 * Start reads the stored settings again, so a value seen after it has come from the store and not
 * from memory.
 */
#include "DataTest.h"
#include "data/OptionDataManager.h"
#include "framework/sound/SoundManager.h"
#include "platform/StoredSettings.h"

namespace Vorn {
namespace {

using OptionsTest = DataTest;

OptionDataManager& Options() { return OptionDataManager::Instance(); }

TEST_F(OptionsTest, MissingOrDamagedSettingsGiveTheDefaults) {
    device.locale = Locale::Parse("th_TH");
    Start();
    // Loading the defaults must not write them down.
    EXPECT_FALSE(StoredSettings::Instance().HasKey("BgmVolume"));
    // The stored texts are empty, cut off in the middle of a key, and well formed with each value
    // out of range or of the wrong type.
    for (const char* stored :
         {"", "{\"Bgm", R"({"LanguageType": 99, "BgmVolume": 1e9, "SfxVolume": "x", "LocalPushState": 2})"}) {
        SCOPED_TRACE(stored);
        folder.Write("data/settings.json", stored);
        Start();
        EXPECT_EQ(Options().LanguageType(), LanguageType::Thai);
        EXPECT_EQ(SoundManager::Instance().BGMVolume(), 1);
        EXPECT_EQ(SoundManager::Instance().SFXVolume(), 1);
        EXPECT_FALSE(Options().IsLocalPushState());
    }
}

TEST_F(OptionsTest, ChangesReachTheSoundAtOnceAndOutlastARestartUntilCleared) {
    Start();
    Options().SetLanguageType(LanguageType::Korean);
    Options().SetMasterVolume(0.5F);
    Options().SetBGMVolume(0.3F);
    Options().SetSFXVolume(0.6F);
    Options().SetIsLocalPushState(true);
    Options().SetDefaultCharacterCreate(true);
    // The first pass sees the values just set. Start then runs as the loop's step, so the second
    // pass sees them reloaded.
    for (int run = 0; run < 2; ++run, Start()) {
        EXPECT_EQ(Options().LanguageType(), LanguageType::Korean);
        // The master volume scales the others: 0.3 times 0.5 is 0.15, and 0.6 times 0.5 is 0.3.
        EXPECT_FLOAT_EQ(SoundManager::Instance().BGMVolume(), 0.15F);
        EXPECT_FLOAT_EQ(SoundManager::Instance().SFXVolume(), 0.3F);
        EXPECT_TRUE(Options().IsLocalPushState() && Options().DefaultCharacterCreate());
        EXPECT_FALSE(Options().IsPushAgreePopState());
    }

    Options().Clear();
    Start();
    EXPECT_EQ(Options().LanguageType(), LanguageType::English);
    EXPECT_EQ(SoundManager::Instance().BGMVolume(), 1);
    EXPECT_FALSE(Options().IsLocalPushState() || Options().DefaultCharacterCreate());
}

}  // namespace

}  // namespace Vorn
