/*
 * Checks the path from CSV text to typed rows: cutting a line into cells, converting a cell to the
 * type of its field, binding columns by header, reporting malformed tables and loading from
 * different sources. Sample has a field for each conversion under test. A table has a header line,
 * then a line of column types, then the rows, and ReadCell builds the smallest such table around
 * one cell.
 */
#include "DataTest.h"
#include "data/csv/CSVUtility.h"

namespace Vorn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Sample {
    // Binds column names to fields. Bits and Place are marked as bit enums, which take their keys
    // from the type line; a Vec2 cannot hold such a value, and the test of malformed tables relies
    // on that.
    static void Describe(Type<Sample>& type) {
        type.Field("Id", &Sample::id, CSVColumn::PrimaryKey)
            .Field("Flag", &Sample::flag)
            .Field("Small", &Sample::small)
            .Field("Real", &Sample::real)
            .Field("Text", &Sample::text)
            .Field("Gender", &Sample::gender)
            .Field("Numbers", &Sample::numbers)
            .Field("Words", &Sample::words)
            .Field("When", &Sample::when)
            .Field("Color", &Sample::color)
            .Field("Bits", &Sample::bits, CSVColumn::BitEnum)
            .Field("Place", &Sample::place, CSVColumn::BitEnum);
    }

    // The defaults differ from what a failed conversion gives, so a test can tell a field that was
    // left alone (-1, true, 9, unset) from one that was set to zero.
    int id = -1;
    bool flag = true;
    std::uint8_t small = 9;
    float real = 9;
    std::string text = "unset";
    Gender gender{};
    std::vector<int> numbers;
    std::vector<std::string> words;
    DateTime when = DateTime::Max();
    Color color;
    int bits = 0;
    Vec2 place;
};

// The type cell is quoted because it contains commas. The End column keeps an empty cell from
// being the last on its line, where it would be dropped.
Sample ReadCell(const std::string& column, const std::string& cell) {
    return CSVUtility::DeserializeList<Sample>(column + ",End\n'Enum(A,B,C)',x\n'" + cell + "',x").at(0);
}

TEST(CSVTest, CutsLinesIntoCells) {
    // A trailing comma adds no cell, so `a,b,` gives two, while empty cells before a comma are
    // kept. A quote has meaning at the start of a cell: in `x"y,z'` both marks stay. Doubled
    // quotes are not merged, and in `a,"b,cd` the unclosed second cell is dropped.
    const std::pair<std::string_view, std::vector<std::string_view>> cases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {"a,b,", {"a", "b"}},
        {",a,, b ", {"", "a", "", " b "}},
        {",", {""}},
        {R"("x,y",'z,w')", {"x,y", "z,w"}},
        {R"("",z)", {"", "z"}},
        {R"(",z)", {"", "z"}},
        {R"("ab"c)", {R"(ab"c)"}},
        {R"("ab"한)", {R"(ab"한)"}},
        {R"(a,"b,cd)", {"a"}},
        {R"(a,")", {"a"}},
        {R"(a,"b"')", {"a"}},
        {R"(x"y,z')", {R"(x"y)", "z'"}},
        {R"("a""b",c)", {R"(a""b)", "c"}},
        {R"("it's, fine",네)", {"it's, fine", "네"}},
    };
    for (const auto& [line, cells] : cases) EXPECT_EQ(CSVParser::CollectLineData(line), cells) << line;
}

TEST(CSVTest, ConvertsCells) {
    for (const char* yes : {"true", "True", "TRUE"}) EXPECT_TRUE(ReadCell("Flag", yes).flag);
    for (const char* no : {"1", "yes", " true", ""}) EXPECT_FALSE(ReadCell("Flag", no).flag);
    // Text that is no whole number, or one too large for the field, becomes 0 instead of an error.
    for (const char* zero : {"abc", "1.5", "99999999999", ""}) EXPECT_EQ(ReadCell("Id", zero).id, 0);
    for (const char* zero : {"1,5", "nan", "1e99"}) EXPECT_EQ(ReadCell("Real", zero).real, 0);
    EXPECT_EQ(ReadCell("Id", " +12 ").id, 12);
    // 256 does not fit in eight bits, whose highest value is 255, so the result is 0.
    EXPECT_EQ(ReadCell("Small", "256").small, 0);
    EXPECT_EQ(ReadCell("Real", "-1.5").real, -1.5F);
    EXPECT_EQ(ReadCell("Gender", "Female").gender, Gender::Female);
    // A number is accepted in place of a name.
    EXPECT_EQ(ReadCell("Gender", "3").gender, Gender::All);
    EXPECT_THAT(ReadCell("Numbers", "1, -2").numbers, ElementsAre(1, -2));
    EXPECT_THAT(ReadCell("Numbers", "").numbers, IsEmpty());
    // Inside a list a trailing comma does count, unlike at the end of a line: `a,,` gives three
    // words.
    EXPECT_THAT(ReadCell("Words", "a,,").words, ElementsAre("a", "", ""));
    EXPECT_EQ(ReadCell("When", "2027-01-05 20:30:01").when, DateTime(2027, 1, 5, 20, 30, 1));
    EXPECT_EQ(ReadCell("When", "").when, DateTime::Min());
    EXPECT_EQ(ReadCell("Color", "#F00").color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(ReadCell("Color", "F00").color, Color::Clear());
    // The keys A, B and C stand for the bits 1, 2 and 4, so A and C give 1 + 4 = 5.
    EXPECT_EQ(ReadCell("Bits", "A,C").bits, 5);
}

// Blank lines are skipped and a lone carriage return ends a line too. Other has no field, the
// second Text loses to the first, and `flag` does not match Flag, so that field stays true. The
// extra cell is ignored, and the short row with key 3 keeps its default text.
TEST(CSVTest, BindsColumnsByHeaderAndKeepsTheFileOrder) {
    const auto rows = CSVUtility::DeserializeDictionary<int, Sample>(
        "\r\nOther,Id,Text,Text,flag\r\n\r\nx,x,x,x,x\n\n?,7,first,second,false,extra\r?,3");
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows.begin()->id, 7);
    EXPECT_EQ(rows.Find(7)->text, "first");
    EXPECT_TRUE(rows.Find(7)->flag);
    EXPECT_EQ(rows.Find(3)->text, "unset");
    EXPECT_EQ(rows.Find(4), nullptr);
}

TEST(CSVTest, AMalformedTableSaysWhatAndWhere) {
    const std::tuple<std::string, int, std::string> cases[] = {
        {"Id\nint,int", 2, "Column 수가 일치하지 않음!"},
        {"Id,Bits\r\n\r\nint,'Enum(A,A)'", 3, "bitEnum 중복 키"},
        {"Id,Bits\nint,Enum(A)\n1,D", 3, " BitEnum 등록된 키가 없음! ColumnType 확인해볼 것 key : D"},
        {"Id,Place\nint,Enum(A)\n1,A", 3, "CSV ParserBitEnum parser is null."},
        {"Id,Gender\nint,enum\n1,female", 3, "female"},
        {"Gender,Id\nenum,int\n,1", 3, "''"},
        {"Id,Numbers\nint,int[]\n1,'1,x'", 3, "1,x"},
        {"Id,Numbers\nint,int[]\n1,'1,'", 3, "1,"},
        {"Id,When\nint,date\n1,2027-02-30", 3, "2027-02-30"},
        {"Id\nint\n1\n2\n1", 5, "same key"},
        {"<html>\n<p>Sign in first\n</html>", 3, "key column"},
    };
    for (const auto& [text, line, message] : cases) {
        try {
            CSVUtility::DeserializeDictionary<int, Sample>(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const DataParserException& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(message));
            EXPECT_EQ(error.Line(), line) << text;
        }
    }
}

using CSVSourceTest = DataTest;

// The same table lies in a file, a resource and the cache with the ids 1, 2 and 3, so the id tells
// which source answered.
TEST_F(CSVSourceTest, ReadsFromEverySourceAndCallsBackOnlyForAText) {
    const std::string file = folder.Write("Table.csv", "Id\nint\n1");
    WriteResource("Table.csv", "Id\nint\n2");
    cache->assets["table.csv"] = "Id\nint\n3";
    Start();

    // Each case holds the source, the expected id, and whether rows arrive some frames later. An
    // id of 0 means an empty list and no callback. The asynchronous resource is nevertheless ready
    // at once.
    const std::tuple<CSVSource, int, bool> cases[] = {
        {{.path = file}, 1, false},
        {{.path = file, .async = true}, 1, true},
        {{.path = "Table", .async = true, .resource = true}, 2, false},
        {{"Table.csv", "CSVData", false, true, true}, 3, false},
        {{"Table.csv", "CSVData", true, true, true}, 3, true},
        {{.path = "Missing", .resource = true}, 0, false},
        {{"Table.csv", "Missing", true, true, true}, 0, true},
    };
    for (const auto& [source, id, later] : cases) {
        int calls = 0;
        const auto rows = CSVUtility::LoadList<Sample>(source, [&calls] { ++calls; });
        if (later) Frames(3);
        EXPECT_EQ(rows->empty() ? 0 : rows->front().id, id) << source.path;
        EXPECT_EQ(calls, id == 0 ? 0 : 1) << source.path;
    }
    // A missing file throws from the call itself, even when loading is asynchronous, whereas a
    // missing resource above gives an empty list.
    EXPECT_THAT([] { CSVUtility::LoadList<Sample>({.path = "/no/such.csv", .async = true}); },
                testing::ThrowsMessage<DataParserException>("File Not Found : /no/such.csv"));
}

}  // namespace

}  // namespace Vorn
