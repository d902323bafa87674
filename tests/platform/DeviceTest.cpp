#include "support/device/DeviceTest.h"

#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "platform/Config.h"
#include "platform/StoredSettings.h"

namespace Vorn {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(DeviceTest, ASettingIsOnTheDiskAtOnceAndAFailedWriteIsMadeUpFor) {
    StoredSettings::Instance().SetFloat("Volume", 0.3F);
    StoredSettings::Instance().SetString("Name", "민지");
    const StoredSettings afterACrash(DataFolder() / "settings.json");
    EXPECT_EQ(afterACrash.GetFloat("Volume"), 0.3F);
    EXPECT_EQ(afterACrash.GetString("Name"), "민지");
    EXPECT_EQ(afterACrash.GetInt("Name", 7), 7);
    EXPECT_FALSE(afterACrash.HasKey("Language"));

    {
        const Files::WriteFault full([](auto, const auto&) { return true; });
        StoredSettings::Instance().SetInt("Language", 2);
        EXPECT_FALSE(StoredSettings::Instance().Flush());
    }
    Restart();
    EXPECT_EQ(StoredSettings::Instance().GetInt("Language"), 2);
}

TEST_F(DeviceTest, DamagedSettingsGiveTheDefaults) {
    for (const char* damaged : {"", "{\"A\": 1", "[1]", "{\"A\": 1e300}", "{\"A\": null}"}) {
        const StoredSettings settings(folder.Write("damaged.json", damaged));
        EXPECT_EQ(settings.GetInt("A", 5), 5) << damaged;
        EXPECT_EQ(settings.GetFloat("A", 5), 5) << damaged;
    }
}

TEST_F(DeviceTest, ConfigurationIsOverriddenOnlyByKeysItHas) {
    Config config(folder.Write("defaults.yaml", "a: {b: one, c: two}"));
    config.Override(folder / "missing.yaml");
    config.Override(folder.Write("user.yaml", "a: {c: three}"));
    EXPECT_EQ(config.Text("a.b"), "one");
    EXPECT_EQ(config.Text("a.c"), "three");

    EXPECT_THROW(config.Text("a.d"), DataError);
    EXPECT_THROW(config.Set("a.d", "x"), DataError);
    for (const char* wrong : {"a:\n  d: x", "a:\n  b: [x]"}) {
        EXPECT_THAT([&] { config.Override(folder.Write("user.yaml", wrong)); },
                    ThrowsMessage<DataError>(HasSubstr("user.yaml:2")));
    }
}

TEST_F(DeviceTest, OpensOnlyWebAddresses) {
    for (const char* address : {"file:///etc/passwd", "--help", "https://a.example/\nx", "javascript:https://", ""}) {
        EXPECT_FALSE(device.OpenAddress(address)) << address;
    }
    EXPECT_TRUE(device.OpenAddress("HTTPS://example.com/?a=$(b)"));
    EXPECT_EQ(device.openedAddresses.size(), 1U);
}

TEST(Locale, ReadsTheSystemsNames) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"ko_KR.UTF-8", "ko", false}, {"de@euro", "de", false}, {"C.UTF-8", "en", false},    {"POSIX", "en", false},
        {"zh_TW", "zh", true},        {"zh-Hant", "zh", true},  {"zh-Hans-HK", "zh", false}, {"zh", "zh", false},
    };
    for (const auto& [name, language, traditional] : cases) {
        EXPECT_EQ(Locale::Parse(name).language, language) << name;
        EXPECT_EQ(Locale::Parse(name).IsTraditionalChinese(), traditional) << name;
    }
}

}  // namespace
}  // namespace Vorn
