/*
 * Checks the platform layer beneath the game: stored settings, the configuration and its kinds of
 * value, the opening of addresses, and locale names. The settings and configuration tests write
 * real files into the fixture's folder and read them back through fresh objects, which shows what
 * reached the disk. Many cases are tables in which accepted and refused inputs differ by one
 * detail.
 */
#include "support/device/DeviceTest.h"

#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/core/Yaml.h"
#include "platform/Config.h"
#include "platform/ConfigKinds.h"
#include "platform/StoredSettings.h"

namespace Vorn {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(DeviceTest, ASettingIsOnTheDiskAtOnceAndAFailedWriteIsMadeUpFor) {
    StoredSettings::Instance().SetFloat("Volume", 0.3F);
    StoredSettings::Instance().SetString("Name", "민지");
    // A second object reads the same file with no flush before it, as a new process would after a
    // crash.
    const StoredSettings afterACrash(DataFolder() / "settings.json");
    EXPECT_EQ(afterACrash.GetFloat("Volume"), 0.3F);
    EXPECT_EQ(afterACrash.GetString("Name"), "민지");
    // A value stored as text is not converted: asking for it as a number gives the caller's
    // default.
    EXPECT_EQ(afterACrash.GetInt("Name", 7), 7);
    EXPECT_FALSE(afterACrash.HasKey("Language"));

    {
        // Writes fail while `full` is in scope. The new value then lives in memory alone, and
        // Flush reports the failure. The scope has to end before Restart, so that the value can
        // still reach the disk.
        const Files::WriteFault full([](auto, const auto&) { return true; });
        StoredSettings::Instance().SetInt("Language", 2);
        EXPECT_FALSE(StoredSettings::Instance().Flush());
    }
    Restart();
    EXPECT_EQ(StoredSettings::Instance().GetInt("Language"), 2);
}

TEST_F(DeviceTest, DamagedSettingsGiveTheDefaults) {
    // In order: an empty file, one cut short, a list in place of an object, a number too large for
    // int or float, and a null. The cut-off file is not salvaged, so its 1 is not used.
    for (const char* damaged : {"", "{\"A\": 1", "[1]", "{\"A\": 1e300}", "{\"A\": null}"}) {
        const StoredSettings settings(folder.Write("damaged.json", damaged));
        EXPECT_EQ(settings.GetInt("A", 5), 5) << damaged;
        EXPECT_EQ(settings.GetFloat("A", 5), 5) << damaged;
    }
}

TEST_F(DeviceTest, ConfigurationIsOverriddenOnlyByKeysItHasWithValuesOfTheirKind) {
    // The tags give each value its kind, which later overrides must match. A missing override file
    // is no error.
    Config config(folder.Write("defaults.yaml", "a: {b: !text one, c: !text two, d: !seconds 8}"));
    config.Override(folder / "missing.yaml");
    config.Override(folder.Write("user.yaml", "a: {c: three, d: 0.5}"));
    EXPECT_EQ(config.Text("a.b"), "one");
    EXPECT_EQ(config.Text("a.c"), "three");
    EXPECT_EQ(config.Get("a.d").AsFloat(), 0.5F);

    EXPECT_THROW(config.Text("a.e"), DataError);
    EXPECT_THROW(config.Set("a.e", "x"), DataError);
    // The messages name the file, mostly with the line of the offending entry. A quoted "8" is a
    // text and "15 s" is not a plain number, so neither passes as seconds; nor does a negative or
    // absent value.
    const std::pair<const char*, const char*> wrong[] = {
        {"a:\n  e: x", "user.yaml:2: the configuration has no key \"a.e\""},
        {"a:\n  b: [x]", "user.yaml:2: a.b: expected a text"},
        {"a:\n  c: ok\n  d: \"8\"", "user.yaml:3: a.d: expected a number of seconds"},
        {"a: {d: 15 s}", "user.yaml:1: a.d: expected a number of seconds"},
        {"a: {d: -1}", "a.d: expected a number of seconds"},
        {"a: {d: }", "a.d: expected a number of seconds"},
    };
    for (const auto& [text, error] : wrong) {
        EXPECT_THAT([&] { config.Override(folder.Write("user.yaml", text)); },
                    ThrowsMessage<DataError>(HasSubstr(error)))
            << text;
    }
    // The third case above held a valid "c: ok" ahead of its bad line. That c is still "three"
    // shows that a file is applied whole or not at all.
    EXPECT_EQ(config.Text("a.c"), "three") << "a refused file takes nothing";

    // The defaults say what every value is, and are what they say.
    for (const char* defaults : {"a: {b: one}", "a: {b: !colour red}", "a: {b: !seconds soon}"}) {
        // The first gives no kind, the second an unknown one, and the third a value that does not
        // fit its kind.
        EXPECT_THROW(Config(folder.Write("defaults.yaml", defaults)), DataError) << defaults;
    }
}

TEST_F(DeviceTest, EachKindOfSettingTakesOnlyWhatFitsIt) {
    // The inputs are parsed as YAML first, so '' is an empty text and 5 a number. A content
    // address may be empty or a file, a web address neither. A key is 32 plain characters: 31 are
    // too few, and a last letter outside ASCII is refused. A network needs a name and takes no
    // unknown field.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"content-address", "''", true},
        {"content-address", "https://cdn.example.com", true},
        {"content-address", "HTTP://[::1]:8080/bundles/", true},
        {"content-address", "file:///usr/share/velvane/content", true},
        {"content-address", "5", false},
        {"content-address", "cdn.example.com", false},
        {"content-address", "ftp://cdn.example.com", false},
        {"content-address", "https://", false},
        {"content-address", "https://:80", false},
        {"content-address", "https://a.example:port", false},
        {"content-address", "'https://a.example/x y'", false},
        {"content-address", "file://", false},
        {"content-address", "file:relative/folder", false},
        {"web-address", "https://www.example.com/velvane", true},
        {"web-address", "file:///etc/passwd", false},
        {"web-address", "''", false},
        {"host", "192.168.0.10", true},
        {"host", "game.example.com", true},
        {"host", "game.example.com/x", false},
        {"host", "-v", false},
        {"key", "Qm7Rw2Xz9Hc4Vp6Jt3Ky8Nb5Ld1Fs0Ge", true},
        {"key", "12345678901234567890123456789012", true},
        {"key", "Qm7Rw2Xz9Hc4Vp6Jt3Ky8Nb5Ld1Fs0G", false},
        {"key", "''", false},
        {"key", "Qm7Rw2Xz9Hc4Vp6Jt3Ky8Nb5Ld1Fs0Gé", false},
        {"texts", "[a, 5, b]", true},
        {"texts", "[a, [b]]", false},
        {"networks", "[{name: a, consent: '1'}, {name: b, version: 1.0.0}]", true},
        {"networks", "[{consent: '1'}]", false},
        {"networks", "[{name: a, colour: red}]", false},
        {"networks", "[a]", false},
        {"text", "{a: 1}", false},
    };
    for (const auto& [kind, given, fits] : cases) {
        const Value value = Yaml::Parse(given, "case");
        EXPECT_EQ(ConfigKinds::Fits(kind, value), fits) << kind << " " << given;
    }
}

TEST_F(DeviceTest, OpensOnlyWebAddresses) {
    // The address has to begin with a web scheme; containing one is not enough, as the javascript
    // case shows. A line break inside also refuses it. Case in the scheme does not matter.
    for (const char* address : {"file:///etc/passwd", "--help", "https://a.example/\nx", "javascript:https://", ""}) {
        EXPECT_FALSE(device.OpenAddress(address)) << address;
    }
    EXPECT_TRUE(device.OpenAddress("HTTPS://example.com/?a=$(b)"));
    EXPECT_EQ(device.openedAddresses.size(), 1U);
}

TEST(Locale, ReadsTheSystemsNames) {
    // Encoding, region and modifier are cut from the language, and C and POSIX count as English.
    // Chinese is traditional for Taiwan or the script Hant; a stated Hans decides for simplified
    // even with Hong Kong as the region.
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
