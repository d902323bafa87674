/*
 * Pins down the text that a UString of fixed capacity produces, what it refuses and how it is
 * written to a stream. Lengths and capacities count UTF-16 units, while most expected values are
 * compared as UTF-8 after ToString. The last two tests watch side effects instead of text: the
 * number of allocations, and the separate pieces that reach the stream buffer.
 */
#include <cfloat>
#include <cmath>
#include <sstream>

#include <gmock/gmock.h>

#include "framework/log/UString.h"
#include "framework/log/UStringStreamExtensions.h"
#include "support/Allocations.h"

namespace Vorn {

namespace {

// Matches the whole message, not just a part of it.
auto OutOfRange(const char* message) { return testing::ThrowsMessage<std::out_of_range>(message); }

TEST(UString, SpellsAndCountsEveryKindOfValue) {
    // Any type with a ToString method can be passed as an argument.
    const struct {
        std::string ToString() const { return "object"; }
    } object;
    const UString other("other", 9);
    // Whole floating-point values keep a ".0", and long fractions are spelled out to the last
    // binary digit instead of being rounded or given an exponent. 2^70 shows that the whole part
    // may exceed 64 bits.
    const std::pair<TextArgument, std::string> cases[] = {
        {0, "0"},
        {std::int8_t{-128}, "-128"},
        {INT64_MIN, "-9223372036854775808"},
        {UINT64_MAX, "18446744073709551615"},
        {7.0, "7.0"},
        {-0.5F, "-0.5"},
        {0.1F, "0.1"},
        {123.456F, "123.45600128173828125"},
        {123.456, "123.4560000000000030695446184836328029632568359375"},
        {NAN, "NaN"},
        {-INFINITY, "-Infinity"},
        {0x1p70, "1180591620717411303424.0"},
        {false, "False"},
        {'x', "x"},
        {nullptr, "null"},
        {u"wide", "wide"},
        {other, "other"},
        {object, "object"},
    };
    for (const auto& [value, text] : cases) {
        // The longest text has 50 characters, so 60 is enough for all of them.
        EXPECT_EQ(UString(60).Append(value).ToString(), text);
        // The count has to agree with what Append writes. The texts are plain ASCII, so bytes and
        // units are the same number here.
        EXPECT_EQ(UString::_cnt(value), text.size());
    }
    // 309 digits and the ".0".
    EXPECT_EQ(UString::_cnt(DBL_MAX), 311);
    EXPECT_LT(UString::_cnt(DBL_TRUE_MIN), 1100);
    // One unit for the syllable and two for the emoji fill the capacity of 3 exactly. An invalid
    // byte, as in the next line, becomes the replacement character.
    EXPECT_EQ(UString("한😀", 3).UnsafeText(), u"한😀");
    EXPECT_EQ(UString("a\xFF", 2).ToString(), "a\uFFFD");
}

TEST(UString, FillsPlaceholders) {
    // Every case gets the arguments 3 and "x". Empty braces stand for the first argument and
    // leading zeros are allowed. Whatever is no valid placeholder stays as it is: spaces or
    // letters inside, an index without an argument, a brace left open. The long number is 2^64,
    // which would wrap round to 0 in 64 bits and wrongly pick the first argument.
    const char* cases[][2] = {
        {"a{0}b{1}c", "a3bxc"},
        {"{}{01}", "3x"},
        {"{0}}", "3}"},
        {"{{1}", "{x"},
        {"{ 0}{0a}{", "{ 0}{0a}{"},
        {"a{2}b{0}", "a{2}b3"},
        {"{18446744073709551616}{0", "{18446744073709551616}{0"},
    };
    for (const auto& [format, text] : cases) EXPECT_EQ(UString(40).AppendFormat(format, 3, "x").ToString(), text);
    EXPECT_EQ(UString(9).AppendFormat("{0}").ToString(), "{0}");
}

TEST(UString, RefusesWhatDoesNotFitAndKeepsItsText) {
    UString text("123456789", 10);
    // Nine units are in use, so two more make 11. In the next line "a1.5" makes 13, and its "a"
    // must not stay behind although it would have fitted.
    EXPECT_THAT([&] { text.Append("ab"); }, OutOfRange("Out of capacity. 11 > 10"));
    EXPECT_THAT([&] { text.AppendFormat("a{}", 1.5); }, OutOfRange("Out of capacity. 13 > 10"));
    EXPECT_THROW(text.Set(u'x', -1), std::out_of_range);
    // Two units from index 1 would run past the end of the source.
    EXPECT_THROW(text.Set(u"ab", 1, 0, 2), std::out_of_range);
    // Copies units 0 to 2 of the text onto its own units 1 to 3. The ranges overlap; a naive copy
    // from front to back would repeat the 1 and give "111156789".
    text.Set(text.UnsafeText(), 0, 1, 3);
    EXPECT_EQ(text.ToString(), "112356789");
    text.Clear();
    // Writing behind the end of an empty text extends it, so the length becomes 2, and nothing of
    // the old digits may show up after it.
    text.Set(u'x', 1);
    EXPECT_EQ(text.Length(), 2);
    EXPECT_EQ(text.UnsafeText().find_first_not_of(u'\0', 2), std::u16string_view::npos);

    const StructArray<int> array{3};
    EXPECT_THAT([&] { array[3]; }, OutOfRange("3 > 3"));
}

TEST(UString, AppendingAllocatesNothing) {
    const std::size_t atFirst = AllocationCount();
    UString text(2000);
    const std::size_t made = AllocationCount();
    text.Append("A text too long for any small buffer: 한글 😀").Append(INT64_MIN).Append(DBL_MAX).AppendLine();
    // The last argument is the text itself, which is being written to at that moment.
    text.AppendFormat("{0} {1} {2} {3} {4} {5} {6} {7} {8} {9}", 1, 2.5F, 1e-20, true, 'c', "s", u"w", 8U, nullptr,
                      text);
    text.Clear();
    // Making the text did allocate, which proves that the counter works and that the next check
    // means something.
    EXPECT_GT(made, atFirst);
    EXPECT_EQ(AllocationCount(), made);
}

TEST(UString, IsWrittenInChunksThatKeepPairsWhole) {
    struct Recorder final : std::streambuf {
        // Keeps the bytes of one write as one chunk and returns their number, so the stream takes
        // the write as complete.
        std::streamsize xsputn(const char* bytes, std::streamsize count) override {
            return chunks.emplace_back(bytes, count).size();
        }
        std::vector<std::string> chunks;
    };
    const auto write = [](const UString& text, auto... range) {
        Recorder recorder;
        std::ostream stream(&recorder);
        UStringStreamExtensions::Write(stream, text, range...);
        return recorder.chunks;
    };
    const auto run = [](int count) { return std::string(count, 'a'); };
    // A chunk holds at most 341 units: 341 + 341 + 318 = 1000.
    EXPECT_EQ(write(UString(run(1000), 1200)), std::vector({run(341), run(341), run(318)}));
    // The emoji's pair would fall on units 340 and 341, across the border, so the first chunk
    // stops one unit early.
    EXPECT_EQ(write(UString(run(340) + "😀b", 400)), std::vector<std::string>({run(340), "😀b"}));
    // The range runs from 1 up to, but not including, 3. It cuts the pair in half, and the lone
    // half becomes the replacement character. In the next call -1 stands for the end of the text.
    EXPECT_THAT(write(UString("ab😀", 9), 1, 3), testing::ElementsAre("b\uFFFD"));
    EXPECT_THAT(write(UString("한", 9), 0, -1, UStringStreamExtensions::Encoding::Utf16),
                testing::ElementsAre("\x5C\xD5"));
}

}  // namespace

}  // namespace Vorn
