#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"
#include "support/EngineTest.h"

namespace Vorn {
namespace {

using TextLayoutTest = EngineTest;

std::vector<std::string> LinesOf(std::string_view text, const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const auto& line : layout.lines) {
        lines.emplace_back(text.substr(line.stops.front().byte, line.stops.back().byte - line.stops.front().byte));
    }
    return lines;
}

TEST_F(TextLayoutTest, WrapsEachScriptWhereItsReadersExpect) {
    const struct {
        std::string text;
        float ems;
        std::vector<std::string> lines;
    } cases[] = {
        {"One new look\n\nevery day", 5.2F, {"One new ", "look", "", "every day"}},
        {"Wunderkerze", 4.5F, {"Wunder", "kerze"}},
        {"새 친구를 만나요", 5.5F, {"새 친구를 ", "만나요"}},
        {"今天天气。很好", 4.2F, {"今天天", "气。很好"}},
        {"制作10个娃娃", 5.3F, {"制作10个", "娃娃"}},
        {"これはキャンセル", 6.2F, {"これは", "キャンセル"}},
        {"コピーしたよ！", 6.5F, {"コピー", "したよ！"}},
        {"ありがとうございます", 4.2F, {"ありがと", "うござい", "ます"}},
        {"あのね えらぶために、アクセスを きょかしてね",
         9.2F,
         {"あのね ", "えらぶために、", "アクセスを ", "きょかしてね"}},
        {"まいにち あたらしいコーデながいなまえのおんなのこ",
         10.2F,
         {"まいにち あたらしい", "コーデながいなまえの", "おんなのこ"}},
        {"สวัสดีครับเพื่อน", 3.5F, {"สวัสดี", "ครับ", "เพื่อน"}},
        {"ลองเล่น ปริศนาดาววิบวับ", 9.5F, {"ลองเล่น ", "ปริศนาดาววิบวับ"}},
        {"ลากเพื่อย้าย วางที่ถังขยะเพื่อลบ", 5.5F, {"ลากเพื่อย้าย ", "วางที่ถังขยะ", "เพื่อลบ"}},
        {"", 1, {""}},
    };
    for (const auto& [text, ems, lines] : cases) {
        EXPECT_EQ(LinesOf(text, TextLayout::Make(text, {.size = 20}, ems * 20)), lines);
    }
}

TEST_F(TextLayoutTest, FindsAGlyphForEveryScriptAndKeepsMarksOnTheirLetter) {
    const TextLayout mixed = TextLayout::Make("Tiếng Việt Привет 안녕 こんにちは 你好 繁體 น้ำ \xFF", {});
    for (const auto& glyph : mixed.lines[0].glyphs) {
        EXPECT_NE(glyph.id.index, 0U);
        EXPECT_FALSE(FontLibrary::Instance().Rasterize(glyph.id, 24).coverage.empty());
    }
    const TextLayout marked = TextLayout::Make("ที่", {});
    EXPECT_EQ(marked.lines[0].stops.size(), 2U);
    EXPECT_NEAR(marked.size.x, TextLayout::Make("ท", {}).size.x, 0.01);
}

TEST_F(TextLayoutTest, TheLanguageChoosesTheFormOfHanCharacters) {
    const auto drawn = [](const char* language) {
        FontLibrary::Instance().SetLanguage(language);
        return FontLibrary::Instance().Rasterize(TextLayout::Make("直", {}).lines[0].glyphs[0].id, 32).coverage;
    };
    EXPECT_NE(drawn("ja"), drawn("zh-cn"));
}

TEST_F(TextLayoutTest, FitShrinksRatherThanSplitAWord) {
    const TextLayout layout = TextLayout::Fit("Einstellungen", {.size = 40}, 10, {150, 200}, true);
    EXPECT_EQ(layout.lines.size(), 1U);
    EXPECT_LE(layout.size.x, 150);
    EXPECT_GT(TextLayout::Make("Einstellungen", {.size = layout.fontSize + 1}).size.x, 150);
    EXPECT_EQ(TextLayout::Fit("Einstellungen", {.size = 40}, 10, {5, 5}, true).fontSize, 10);
    // A phrase too long for a line breaks between its kana, as unspaced Japanese does, at the size it has.
    EXPECT_EQ(TextLayout::Fit("まいにち あたらしいコーデながいなまえのおんなのこ", {.size = 20}, 10, {205, 200}, true)
                  .fontSize,
              20);
}

}  // namespace
}  // namespace Vorn
