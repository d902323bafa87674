/*
 * Checks how text is broken into lines, fitted into a box and matched with glyphs, across many
 * scripts. Line tests give widths in ems and multiply them by the font size of 20, so the tables
 * hold for that size alone. LinesOf turns a layout back into strings for comparison. Glyph tests
 * take ids from a layout and have the shared FontLibrary draw them.
 */
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"
#include "support/EngineTest.h"

namespace Vorn {
namespace {

using TextLayoutTest = EngineTest;

// Stops hold byte offsets into the text, so this must be the same string that was laid out. An
// empty line still needs one stop, which is then both front and back and gives "". Spaces at a
// break stay with the line before it, while a newline belongs to neither line.
std::vector<std::string> LinesOf(std::string_view text, const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const auto& line : layout.lines) {
        lines.emplace_back(text.substr(line.stops.front().byte, line.stops.back().byte - line.stops.front().byte));
    }
    return lines;
}

// In "今天天气。很好" four characters would fit into 4.2 ems, but the full stop may not begin a line, so
// 气 moves down with it. "これはキャンセル" breaks after three characters although six fit, which keeps the
// second word whole. "ありがとうございます" has no such place within 4.2 ems and breaks after every fourth
// kana. Thai breaks between words without any space to mark them, and empty text still has one
// line.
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

// Filling each line as far as possible would split the eleven characters of "要清空场景重新开始吗？" into 8
// and 3 at 8 ems, where balancing gives 6 and 5. A newline in the text remains a break, and text
// that fits on one line stays as it is.
TEST_F(TextLayoutTest, BalancedLinesLeaveNoWordAloneAndBreakNoWorse) {
    const struct {
        std::string text;
        float ems;
        std::vector<std::string> lines;
    } cases[] = {
        {"Save this doll?\nIf you cancel, your changes are lost.",
         14,
         {"Save this doll?", "If you cancel, your ", "changes are lost."}},
        {"Clear the whole scene and start over?", 15, {"Clear the whole ", "scene and start over?"}},
        // Where the last line would be the longer, the word still gets company.
        {"Задания на сегодня выполнены!", 16.6F, {"Задания на ", "сегодня выполнены!"}},
        {"要清空场景重新开始吗？", 8, {"要清空场景重", "新开始吗？"}},
        // Narrower, these would have to break inside a phrase.
        {"ลากเพื่อย้าย วางที่ถังขยะเพื่อลบ", 9, {"ลากเพื่อย้าย ", "วางที่ถังขยะเพื่อลบ"}},
        {"あのね えらぶために、アクセスを きょかしてね", 12, {"あのね えらぶために、", "アクセスを きょかしてね"}},
        {"Short", 20, {"Short"}},
    };
    for (const auto& [text, ems, lines] : cases) {
        EXPECT_EQ(LinesOf(text, TextLayout::Make(text, {.size = 20, .balance = true}, ems * 20)), lines);
    }
    // Both layouts differ only in balancing. It may move words between lines, which makes the
    // widest line narrower, but may cost neither font size nor an extra line.
    const auto fit = [](bool balance) {
        return TextLayout::Fit("Clear the whole scene and start over?", {.size = 40, .balance = balance}, 10, {300, 60},
                               true);
    };
    const TextLayout balanced = fit(true);
    const TextLayout plain = fit(false);
    EXPECT_EQ(balanced.fontSize, plain.fontSize) << "it shrinks no more for balancing";
    EXPECT_EQ(balanced.lines.size(), plain.lines.size());
    EXPECT_LT(balanced.size.x, plain.size.x);
}

TEST_F(TextLayoutTest, FindsAGlyphForEveryScriptAndKeepsMarksOnTheirLetter) {
    // The last byte is not valid UTF-8 and must still get a visible glyph. Index 0 is a font's
    // glyph for missing characters, so it counts as a failure.
    const TextLayout mixed = TextLayout::Make("Tiếng Việt Привет 안녕 こんにちは 你好 繁體 น้ำ \xFF", {});
    for (const auto& glyph : mixed.lines[0].glyphs) {
        EXPECT_NE(glyph.id.index, 0U);
        EXPECT_FALSE(FontLibrary::Instance().Rasterize(glyph.id, 24).coverage.empty());
    }
    const TextLayout marked = TextLayout::Make("ที่", {});
    // The letter and its two marks form one unit: the only stops are before and after it, and the
    // marks add no width.
    EXPECT_EQ(marked.lines[0].stops.size(), 2U);
    EXPECT_NEAR(marked.size.x, TextLayout::Make("ท", {}).size.x, 0.01);
}

TEST_F(TextLayoutTest, EverySymbolThatCanBeTypedHasAGlyphAndEmojiComeInColour) {
    // Blocks of symbols that a keyboard offers, each of them assigned to its last character.
    const std::pair<char32_t, char32_t> blocks[] = {
        {0x2010, 0x2027}, {0x2030, 0x205E}, {0x20A0, 0x20BF}, {0x2100, 0x218B}, {0x2190, 0x2426}, {0x2460, 0x27FF},
        {0x2800, 0x2B73}, {0x3000, 0x303F}, {0x3200, 0x321E}, {0x3220, 0x32FF}, {0xFF01, 0xFF60}, {0xFFE0, 0xFFE6},
    };
    FontLibrary& fonts = FontLibrary::Instance();
    for (const auto& [first, last] : blocks) {
        // The last character of a block is included.
        for (char32_t character = first; character <= last; ++character) {
            EXPECT_TRUE(fonts.HasGlyph({}, character)) << fmt::format("U+{:04X}", static_cast<unsigned>(character));
        }
    }

    // The layout is a temporary, so the glyphs are returned as a copy that outlives it.
    const auto glyphs = [](std::string_view text) { return TextLayout::Make(text, {}).lines[0].glyphs; };
    const auto drawn = [&](std::string_view text, float grow = 0) {
        return fonts.Rasterize(glyphs(text).at(0).id, 32, grow);
    };
    // The selectors after a character choose its look and show nothing themselves.
    for (const char* picture : {"✨", "❤️", "⚽", "✌️", "#️⃣"}) {
        // A picture comes as colour with four bytes for each pixel and leaves coverage empty,
        // whereas plain glyphs fill coverage alone.
        const GlyphImage image = drawn(picture);
        EXPECT_TRUE(image.coverage.empty() && image.colour.size() == image.size.x * image.size.y * 4U) << picture;
        EXPECT_NEAR(image.size.y, 32 * 1.17, 3) << "at the size asked for: " << picture;
        // The whole sequence must come from one font face. A selector or keycap mark taken from
        // another would show as a glyph of its own.
        for (const auto& glyph : glyphs(picture)) {
            EXPECT_TRUE(glyph.id.index != 0 && (glyph.id.face == glyphs(picture)[0].id.face)) << picture;
        }
    }
    // The heart without a selector is a plain symbol, unlike the one above, and a text selector
    // makes even ✨ plain.
    for (const char* symbol : {"★", "♪", "❤", "✨︎", "→"}) EXPECT_TRUE(drawn(symbol).colour.empty()) << symbol;
    // Growing by 3 adds to both sides, so each dimension gains 6. The result is a shape to be
    // tinted and has no colours.
    const GlyphImage outline = drawn("✨", 3);
    EXPECT_TRUE(outline.colour.empty());
    EXPECT_EQ(outline.size, drawn("✨").size + 6) << "an outline takes its shape";

    // The shift of the last glyph between the two texts is the width of the space.
    const auto spaceBefore = [&](std::string_view spaced, std::string_view unspaced) {
        return glyphs(spaced).back().position.x - glyphs(unspaced).back().position.x;
    };
    EXPECT_NEAR(spaceBefore("✨ t", "✨t"), spaceBefore("a t", "at"), 0.01) << "a space after a picture is as any";
}

// The character is the same in both languages, but its drawn form differs. The language has to be
// set before Make, because the layout yields the glyph id that is then drawn.
TEST_F(TextLayoutTest, TheLanguageChoosesTheFormOfHanCharacters) {
    const auto drawn = [](const char* language) {
        FontLibrary::Instance().SetLanguage(language);
        return FontLibrary::Instance().Rasterize(TextLayout::Make("直", {}).lines[0].glyphs[0].id, 32).coverage;
    };
    EXPECT_NE(drawn("ja"), drawn("zh-cn"));
}

// A single word has to shrink until it fits on one line, but no further than needed: one size
// larger would exceed 150. Where nothing fits, as in the box of 5 by 5, the size stops at the
// minimum of 10 and the text overflows.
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
