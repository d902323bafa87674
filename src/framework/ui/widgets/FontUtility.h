#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/text/Font.h"
#include "framework/root/LanguageType.h"

/// The one font in use, chosen by language.
namespace Vorn::FontUtility {

constexpr std::string_view FONT_RESOUCE_PATH = "Font";

/// Never null: a font that is missing gives way to the engine's own. Text is shaped for this language from now on.
Asset<Font> GetFontResource(LanguageType type);
std::string GetFontResourceFilePath(LanguageType type);
/// The language of the font that is kept; Max when none is.
LanguageType LoadedFontType();
/// False from ClearFont until the next font is loaded.
bool LoadedDone();
void ClearFont();

/// Raised by ChangeFont, which whoever changes the language calls.
Signal<>& ChangeFontCallback();
void ChangeFont();

/// Fonts are built in, so there is nothing to load.
inline void LoadFontBundleResource() {}

}  // namespace Vorn::FontUtility
