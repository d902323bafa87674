/*
 * Chooses installed fonts for text and hands each stretch of it to one face. Shape splits the text
 * into runs, asking FaceFor for a face wherever the current one cannot simply go on; FaceFor tries
 * the faces that have already served the font and then asks Fontconfig through Match. Opened faces
 * are kept for the library's lifetime, and a GlyphId's face is an index into them, so faces may
 * only be appended. The language affects both the choice of faces and the shaping, and changing it
 * leaves the chains of other languages in place.
 */
#include "engine/text/FontLibrary.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <tuple>

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <hb.h>

#include "engine/text/Characters.h"
#include "engine/text/Emoji.h"
#include "engine/text/FontFace.h"

namespace Vorn {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// The result is always a literal, so the chains can use it as a string_view key. Tags are compared
// exactly, and any other language, "en" included, gets the simplified Chinese family.
const char* HanFamily(std::string_view language) {
    if (language == "ko") return "Noto Sans CJK KR";
    if (language == "ja") return "Noto Sans CJK JP";
    return language == "zh-tw" ? "Noto Sans CJK TC" : "Noto Sans CJK SC";
}

/// Marks, joiners and spaces belong to the face of the letter before them, but for spaces after a picture: a face of
/// pictures may make them as wide as one.
bool Continues(const FontFace& face, char32_t character) {
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), character)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
        // A face without the mark ends its run, so that another face can be sought for it.
        case HB_UNICODE_GENERAL_CATEGORY_FORMAT: return face.Has(character);
        case HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR: return !face.IsColour() && face.Has(character);
        default: return false;
    }
}

}  // namespace

struct FontLibrary::State {
    /// The faces that have served one font in one language, its own first.
    struct Chain {
        std::vector<const FontFace*> faces;
        std::set<std::pair<char32_t, bool>> missing;  // By character and whether it was wanted as a picture.
    };

    /// The best installed face; with a character, one that has it if any does. A picture is sought among the faces of
    /// coloured pictures, and anything else among those of outlines.
    const FontFace& Match(const Font& font, char32_t character, bool picture) {
        const Owned<FcPattern> wish(FcPatternCreate(), FcPatternDestroy);
        // Families are added in order of preference, the font's own first.
        for (const char* family : {font.family.c_str(), "Noto Sans", HanFamily(language), "Noto Sans Thai"}) {
            FcPatternAddString(wish.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
        }
        FcPatternAddInteger(wish.get(), FC_WEIGHT, font.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddBool(wish.get(), picture ? FC_COLOR : FC_OUTLINE, FcTrue);
        if (character != 0) {
            const Owned<FcCharSet> wanted(FcCharSetCreate(), FcCharSetDestroy);
            FcCharSetAddChar(wanted.get(), character);
            // The pattern keeps its own reference to the set, so `wanted` may go at the end of
            // this block.
            FcPatternAddCharSet(wish.get(), FC_CHARSET, wanted.get());
        }
        FcDefaultSubstitute(wish.get());

        FcResult result{};
        // Fontconfig gives the closest font, which may still lack the character or be of the other
        // kind; FaceOfKind checks for that.
        const Owned<FcPattern> match(FcFontMatch(nullptr, wish.get(), &result), FcPatternDestroy);
        FcChar8* file = nullptr;
        int index = 0;
        if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
            throw DataError("no font is installed");
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
        // The file name belongs to `match`, so it must be copied into a string before this
        // returns.
        return Open(reinterpret_cast<const char*>(file), index);
    }

    const FontFace& Open(const std::string& file, int index) {
        const FontFace*& face = opened[{file, index}];
        // The number of faces so far is the new one's id and also its place in the deque, which
        // keeps earlier addresses valid. If opening throws, the entry stays null and the next call
        // tries again.
        if (!face) face = &faces.emplace_back(freeType.get(), file, index, static_cast<std::uint32_t>(faces.size()));
        return *face;
    }

    Chain& ChainOf(const Font& font) {
        // Keyed by the Han family rather than the language, so languages that share one also share
        // a chain.
        Chain& chain = chains[{font.family, font.bold, HanFamily(language)}];
        if (chain.faces.empty()) chain.faces.push_back(&Match(font, 0, false));
        return chain;
    }

    /// A face of the kind asked for that has the character, else one of the other kind, else the font's own face.
    const FontFace& FaceFor(const Font& font, Chain& chain, char32_t character, bool picture) {
        if (const FontFace* face = FaceOfKind(font, chain, character, picture)) return *face;
        if (const FontFace* face = FaceOfKind(font, chain, character, !picture)) return *face;
        return *chain.faces.front();
    }

    const FontFace* FaceOfKind(const Font& font, Chain& chain, char32_t character, bool picture) {
        // Faces already in use come first, which keeps neighbouring characters in few faces and
        // spares a search of the installed fonts.
        for (const FontFace* face : chain.faces) {
            if (face->IsColour() == picture && face->Has(character)) return face;
        }
        if (chain.missing.contains({character, picture})) return nullptr;
        if (const FontFace& face = Match(font, character, picture); face.IsColour() == picture && face.Has(character))
            return chain.faces.emplace_back(&face);
        // Remembers the failure, as the search is not repeated for this character and kind. The
        // other kind has its own entry, since a character may exist only as a picture or only as
        // an outline.
        chain.missing.insert({character, picture});
        return nullptr;
    }

    std::string language = "en";
    // Declared before the faces and so destroyed after them, as closing a face needs the library.
    std::shared_ptr<FT_LibraryRec_> freeType;
    std::deque<FontFace> faces;  // By GlyphId::face.
    std::map<std::pair<std::string, int>, const FontFace*> opened;
    std::map<std::tuple<std::string, bool, std::string_view>, Chain> chains;
};

FontLibrary::FontLibrary() : _state(std::make_unique<State>()) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType did not start");
    _state->freeType.reset(library, FT_Done_FreeType);
}

// Defined here because deleting the State needs its full definition.
FontLibrary::~FontLibrary() = default;

void FontLibrary::SetLanguage(std::string language) { _state->language = std::move(language); }
const std::string& FontLibrary::Language() const { return _state->language; }

bool FontLibrary::HasGlyph(const Font& font, char32_t character) {
    // FaceFor falls back to the font's own face when none has the character, so its answer must be
    // checked again.
    return ShowsNothing(character) ||
           _state->FaceFor(font, _state->ChainOf(font), character, ShowsAsPicture(character, 0)).Has(character);
}

std::vector<FontLibrary::ShapedGlyph> FontLibrary::Shape(std::string_view text, const Font& font) {
    if (text.empty()) return {};
    State::Chain& chain = _state->ChainOf(font);
    const std::vector<Character> characters = Characters(text);
    std::vector<ShapedGlyph> glyphs;
    const FontFace* runFace = nullptr;
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const auto [code, byte] = characters[i];
        // Invisible characters stay in the run even if the face lacks them, so a joiner does not
        // split a joined picture. The first character has no run to continue and always gets a
        // search.
        if (runFace && (ShowsNothing(code) || Continues(*runFace, code))) continue;
        const char32_t next = i + 1 < characters.size() ? characters[i + 1].code : 0;
        const FontFace* face = &_state->FaceFor(font, chain, code, ShowsAsPicture(code, next));
        if (face == runFace) continue;
        // A run is shaped once the face changes. In an "a", a four-byte picture and a "b", the
        // picture starts at byte 1 and the "b" at 5, giving runs of 1, 4 and 1 bytes, the last one
        // shaped after the loop.
        if (runFace) runFace->Shape(text, runStart, byte - runStart, _state->language, glyphs);
        runFace = face;
        runStart = byte;
    }
    if (runFace) runFace->Shape(text, runStart, text.size() - runStart, _state->language, glyphs);
    return glyphs;
}

GlyphImage FontLibrary::Rasterize(GlyphId glyph, float pixelSize, float grow) {
    // An id whose face was never opened here makes `at` throw std::out_of_range.
    return _state->faces.at(glyph.face).Rasterize(glyph.index, pixelSize, grow);
}

}  // namespace Vorn
