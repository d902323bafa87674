/*
 * Registers the family and weight choice as named data fields.
 */
#include "engine/text/Font.h"

namespace Vorn {

void Font::Describe(Type<Font>& type) { type.Field("family", &Font::family).Field("bold", &Font::bold); }

}  // namespace Vorn
