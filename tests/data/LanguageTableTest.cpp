/*
 * Checks the shipped tables against the sources and assets that use them. The fixture links the
 * real table folder into the test's resources and loads it as the game would. ForEachText then
 * runs a check on each text in each language, and ExpectKeysExist searches files for text keys and
 * looks them up in the language table. A failure here usually calls for a change in a table or in
 * the place that names the key.
 */
#include <regex>

#include "DataTest.h"
#include "data/csv/CSVParser.h"
#include "data/tables/CSVDataManager.h"
#include "data/tables/lookups/LanguageUtility.h"
#include "engine/core/Files.h"
#include "engine/text/Characters.h"
#include "engine/text/FontLibrary.h"

namespace Vorn {
namespace {

namespace fs = std::filesystem;

const fs::path Project = VELVANE_SOURCE_DIR;

/// Checks the game's own tables.
class LanguageTableTest : public DataTest {
protected:
    LanguageTableTest() {
        // The link has to be in place before Start, which loads the tables through it. Linking
        // instead of copying means that the tests read the tables as they are in the source tree.
        create_directories(folder / "resources");
        create_directory_symlink(Project / "assets/tables", folder / "resources/CSVData");
        Start();
    }

    static const auto& Texts() { return CSVDataManager::Tables().LANGUAGE.builtIn; }

    template <class Check>
    static void ForEachText(Check check) {
        // With no rows the loops below would check nothing and pass. ASSERT_FALSE leaves only this
        // function, so the calling test goes on after it.
        ASSERT_FALSE(Texts().empty());
        // Relies on the languages being numbered from 0 without gaps and on Vietnamese being the
        // last. A language added after it is not checked until this bound is moved.
        for (int number = 0; number <= static_cast<int>(LanguageType::Vietnamese); ++number) {
            const auto language = static_cast<LanguageType>(number);
            for (const LanguageCSVData& row : Texts()) {
                SCOPED_TRACE(row.Key + " in " + std::string(EnumName(language)));
                // A missing translation arrives as an empty text, so the check sees it instead of
                // skipping it.
                check(row, language, LanguageUtility::GetDescription(row, language).value_or(""));
            }
        }
    }

    /// The first group of every match.
    static std::multiset<std::string> Matches(const std::string& text, const std::regex& pattern) {
        // The 1 selects the first group. A multiset ignores the order of the matches but keeps
        // their number, so "{1} {0}" equals "{0} {1}" and differs from "{0} {0} {1}".
        return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {}};
    }

    static void ExpectKeysExist(const fs::path& directory, const std::set<fs::path>& extensions,
                                const std::regex& pattern) {
        for (const auto& entry : fs::recursive_directory_iterator(directory)) {
            if (!extensions.contains(entry.path().extension())) continue;
            for (const std::string& key : Matches(Files::Read(entry).value(), pattern)) {
                EXPECT_TRUE(Texts().Find(key)) << entry.path().string() << " names the missing text " << key;
            }
        }
    }
};

TEST_F(LanguageTableTest, EveryTableHasACellForEachColumn) {
    for (const auto& table : fs::directory_iterator(Project / "assets/tables")) {
        if (table.path().extension() != ".csv") continue;
        const std::string text = Files::Read(table).value();
        std::size_t columns = 0;
        // The first line that the parser hands over sets the width for the rest of the table.
        CSVParser::Load(text, [&](CSVParser::Cells cells) {
            if (columns == 0) columns = cells.size();
            // A line that ends in a comma has no last cell.
            EXPECT_THAT(cells.size(), testing::AnyOf(columns, columns - 1)) << table.path() << ": " << cells.front();
        });
    }
}

TEST_F(LanguageTableTest, NoTextIsEmptyAndAllHaveTheSamePlaceholders) {
    // Besides whole placeholders such as {0}, this matches an opening brace that is never closed
    // and a lone closing one, so a broken placeholder differs from the English one too.
    const std::regex placeholder(R"((\{[^}]*\}?|\}))");
    ForEachText([&](const LanguageCSVData& row, LanguageType, const std::string& text) {
        // A text of spaces alone counts as empty.
        EXPECT_NE(text.find_first_not_of(' '), std::string::npos);
        EXPECT_EQ(Matches(text, placeholder), Matches(row.English.value_or(""), placeholder));
    });
}

TEST_F(LanguageTableTest, TheFontsHaveEveryCharacter) {
    ForEachText([](const LanguageCSVData&, LanguageType, const std::string& text) {
        for (const Character& character : Characters(text)) {
            // The replacement character U+FFFD fails even where a font has a glyph for it.
            EXPECT_TRUE(character.code != U'\uFFFD' && FontLibrary::Instance().HasGlyph({}, character.code))
                << fmt::format("U+{:04X}", static_cast<unsigned>(character.code));
        }
    });
}

TEST_F(LanguageTableTest, EveryKeyThatTheGameNamesExists) {
    // A literal in capitals with an underscore is taken for a key, and so is a single word that is looked up. The
    // exceptions are environment variables, column headers and the content server's switches.
    const std::string otherNames = "XDG_|LC_|SDL_|WAYLAND_|URL_|INSPECT_|MARKET_URL_|MIN_VERSION|TEST_VERSION";
    // The lookahead drops literals that begin with one of the other names. "SAVE_DONE" would be
    // taken for a key, while "XDG_HOME" and the single word "SAVE" would not.
    const std::regex literal("\"(?!" + otherNames + ")([A-Z0-9]+(?:_[A-Z0-9]+)+)\"");
    // The comma or bracket after the closing quote makes sure that the literal is the whole
    // argument. A key put together with + is not matched, as its first part alone is no key.
    const std::regex lookedUp(R"re(GetDescription(?:Format)?\("(\w+)"[,)])re");
    for (const auto& layer : fs::directory_iterator(Project / "src")) {
        // Skips the engine folder and files that lie directly in src.
        if (!layer.is_directory() || layer.path().filename() == "engine") continue;
        for (const std::regex& pattern : {literal, lookedUp}) ExpectKeysExist(layer, {".cpp", ".h"}, pattern);
    }
    // The value may be quoted or bare. An empty value gives no match and so needs no text.
    ExpectKeysExist(Project / "assets", {".yaml"},
                    std::regex(R"re((?:_language|PushTitleKey|PushContentsKey): *["']?(\w+))re"));

    const CSVTables& tables = CSVDataManager::Tables();
    // Keys held in table cells appear in no source file, so the four tables that carry them are
    // walked row by row.
    for (const auto& row : tables.SKIN_INFO.builtIn)
        EXPECT_TRUE(Texts().Find(row._unlockDescriptionKey)) << "skin " << row.Index;
    for (const auto& row : tables.STAGE_INFO.builtIn) EXPECT_TRUE(Texts().Find(row._tagKey)) << "stage " << row.Index;
    for (const auto& row : tables.APP_RECOMMEND_INFO.builtIn)
        EXPECT_TRUE(Texts().Find(row._appNameDescriptionKey)) << "app " << row.Index;
    for (const auto& row : tables.LOCAL_PUSH_REWARD_INFO.builtIn)
        EXPECT_TRUE(Texts().Find(row.PushLanguageKey)) << "reminder " << row.Index;
}

}  // namespace

}  // namespace Vorn
