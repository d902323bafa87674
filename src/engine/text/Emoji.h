#pragma once

namespace Vorn {

/// Whether a character is shown as a coloured picture, as a phone's keyboard offers it, rather than as a plain symbol.
/// `next` is the character after it, or 0; the variation selectors there decide when they are present.
bool ShowsAsPicture(char32_t character, char32_t next);

/// Selectors, joiners and the like, which show nothing of their own and so need no glyph.
bool ShowsNothing(char32_t character);

}  // namespace Vorn
