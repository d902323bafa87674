/*
 * Keeps one font together with the language it was loaded for, in state held by the runtime.
 * GetFontResource loads on demand and also switches the text shaping language; ClearFont forces
 * the next request to load again. ChangeFont only raises the signal, so listeners must ask for the
 * font themselves.
 */
#include "framework/ui/widgets/FontUtility.h"

#include "engine/text/FontLibrary.h"
#include "framework/resources/ResourceLoad.h"

namespace Vorn::FontUtility {
namespace {

struct State {
    Asset<Font> LoadedFont;
    LanguageType LoadedFontType = LanguageType::Max;
    bool LoadedDone = true;
    Signal<> changed;
};

State& Fonts() { return Runtime::Get<State>(); }

/// Only the languages that are shaped or drawn in a way of their own need telling apart.
const char* LanguageTag(LanguageType type) {
    switch (type) {
        case LanguageType::Korean: return "ko";
        case LanguageType::Japanese: return "ja";
        case LanguageType::ChineseSimplified: return "zh-cn";
        case LanguageType::ChineseTraditional: return "zh-tw";
        case LanguageType::Thai: return "th";
        case LanguageType::Turkish: return "tr";
        default: return "en";
    }
}

}  // namespace

Asset<Font> GetFontResource(LanguageType type) {
    State& fonts = Fonts();
    // Both must match: a request for another language replaces the kept font, even where the two
    // share a file.
    if (fonts.LoadedFont && fonts.LoadedFontType == type) return fonts.LoadedFont;

    const Asset<Font> font = ResourceLoad::Load<Font>(GetFontResourceFilePath(type));
    // The substitute is kept like a loaded font, so a missing file is not looked for again until
    // the language changes or ClearFont runs.
    fonts.LoadedFont = font ? font : std::make_shared<Font>();
    fonts.LoadedFontType = type;
    fonts.LoadedDone = true;
    FontLibrary::Instance().SetLanguage(LanguageTag(type));
    return fonts.LoadedFont;
}

std::string GetFontResourceFilePath(LanguageType type) {
    return std::string(FONT_RESOUCE_PATH) + (type == LanguageType::Thai ? "/NotoSerifThai-Bold" : "/NotoSans-Bold");
}

LanguageType LoadedFontType() { return Fonts().LoadedFontType; }
bool LoadedDone() { return Fonts().LoadedDone; }

void ClearFont() {
    State& fonts = Fonts();
    // This drops only the reference held here; whoever still holds the asset keeps it alive.
    fonts.LoadedFont = nullptr;
    fonts.LoadedFontType = LanguageType::Max;
    fonts.LoadedDone = false;
}

Signal<>& ChangeFontCallback() { return Fonts().changed; }
void ChangeFont() { Fonts().changed(); }

}  // namespace Vorn::FontUtility
