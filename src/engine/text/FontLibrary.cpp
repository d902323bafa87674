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
#include "engine/text/FontFace.h"

namespace Vorn {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

const char* HanFamily(std::string_view language) {
    if (language == "ko") return "Noto Sans CJK KR";
    if (language == "ja") return "Noto Sans CJK JP";
    return language == "zh-tw" ? "Noto Sans CJK TC" : "Noto Sans CJK SC";
}

/// Marks and joiners belong to the face of the letter before them.
bool Continues(char32_t character) {
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), character)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
        case HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR: return true;
        default: return false;
    }
}

}  // namespace

struct FontLibrary::State {
    /// The faces that have served one font in one language, its own first.
    struct Chain {
        std::vector<const FontFace*> faces;
        std::set<char32_t> missing;
    };

    /// The best installed face; with a character, one that has it if any does.
    const FontFace& Match(const Font& font, char32_t character) {
        const Owned<FcPattern> wish(FcPatternCreate(), FcPatternDestroy);
        for (const char* family : {font.family.c_str(), "Noto Sans", HanFamily(language), "Noto Sans Thai"}) {
            FcPatternAddString(wish.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
        }
        FcPatternAddInteger(wish.get(), FC_WEIGHT, font.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddBool(wish.get(), FC_OUTLINE, FcTrue);
        if (character != 0) {
            const Owned<FcCharSet> wanted(FcCharSetCreate(), FcCharSetDestroy);
            FcCharSetAddChar(wanted.get(), character);
            FcPatternAddCharSet(wish.get(), FC_CHARSET, wanted.get());
        }
        FcDefaultSubstitute(wish.get());

        FcResult result{};
        const Owned<FcPattern> match(FcFontMatch(nullptr, wish.get(), &result), FcPatternDestroy);
        FcChar8* file = nullptr;
        int index = 0;
        if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
            throw DataError("no font is installed");
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
        return Open(reinterpret_cast<const char*>(file), index);
    }

    const FontFace& Open(const std::string& file, int index) {
        const FontFace*& face = opened[{file, index}];
        if (!face) face = &faces.emplace_back(freeType.get(), file, index, static_cast<std::uint32_t>(faces.size()));
        return *face;
    }

    Chain& ChainOf(const Font& font) {
        Chain& chain = chains[{font.family, font.bold, HanFamily(language)}];
        if (chain.faces.empty()) chain.faces.push_back(&Match(font, 0));
        return chain;
    }

    /// The font's own face when no face has the character.
    const FontFace& FaceFor(const Font& font, Chain& chain, char32_t character) {
        for (const FontFace* face : chain.faces) {
            if (face->Has(character)) return *face;
        }
        if (!chain.missing.contains(character)) {
            if (const FontFace& face = Match(font, character); face.Has(character))
                return *chain.faces.emplace_back(&face);
            chain.missing.insert(character);
        }
        return *chain.faces.front();
    }

    std::string language = "en";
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

FontLibrary::~FontLibrary() = default;

void FontLibrary::SetLanguage(std::string language) { _state->language = std::move(language); }
const std::string& FontLibrary::Language() const { return _state->language; }

bool FontLibrary::HasGlyph(const Font& font, char32_t character) {
    return _state->FaceFor(font, _state->ChainOf(font), character).Has(character);
}

std::vector<FontLibrary::ShapedGlyph> FontLibrary::Shape(std::string_view text, const Font& font) {
    if (text.empty()) return {};
    State::Chain& chain = _state->ChainOf(font);
    std::vector<ShapedGlyph> glyphs;
    const FontFace* runFace = nullptr;
    std::size_t runStart = 0;
    for (const auto [code, byte] : Characters(text)) {
        if (runFace && Continues(code) && runFace->Has(code)) continue;
        const FontFace* face = &_state->FaceFor(font, chain, code);
        if (face == runFace) continue;
        if (runFace) runFace->Shape(text, runStart, byte - runStart, _state->language, glyphs);
        runFace = face;
        runStart = byte;
    }
    if (runFace) runFace->Shape(text, runStart, text.size() - runStart, _state->language, glyphs);
    return glyphs;
}

GlyphImage FontLibrary::Rasterize(GlyphId glyph, float pixelSize, float grow) {
    return _state->faces.at(glyph.face).Rasterize(glyph.index, pixelSize, grow);
}

}  // namespace Vorn
