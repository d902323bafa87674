/*
 * Turns colour names into RGB values and fills the placeholders in SVG drawings. A name is sought
 * in the item's own entry before the library's colours, and what is found is resolved in turn, so
 * names can lead to further names. Colours and drawings share one depth counter, which ends
 * circular definitions.
 */
#include "bake/model/recipe/Palette.h"

#include <charconv>

#include <fmt/format.h>

namespace Vorn::Modelling {

using glm::vec3;

// Shades lean towards plum and gain saturation: plain grey ones look dirty beside pastels.
vec3 Palette::Dark(vec3 colour) { return glm::pow(colour, vec3(1.2f)) * vec3(0.89f, 0.85f, 0.89f); }
// White becomes (0.64, 0.56, 0.62), which Hex writes as #a38f9e.
vec3 Palette::Ink(vec3 colour) { return glm::pow(colour, vec3(1.25f)) * vec3(0.64f, 0.56f, 0.62f); }

std::string Palette::Hex(vec3 colour) {
    const glm::ivec3 bytes = glm::round(colour * 255.0f);
    return fmt::format("#{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b);
}

vec3 Palette::Colour(const std::string& text, const Entry& where) const {
    const Nesting nesting(_depth, where);
    // The last suffix is applied last: "pink.dark.light" lightens the dark shade of pink.
    if (const size_t dot = text.rfind('.'); dot != std::string::npos) {
        const vec3 base = Colour(text.substr(0, dot), where);
        const std::string shade = text.substr(dot + 1);
        if (shade == "light") return glm::mix(base, vec3(1, 0.98f, 0.96f), 0.4f);
        if (shade == "dark") return Dark(base);
        if (shade == "ink") return Ink(base);
        where.Fail("'" + shade + "' is not a shade: there are light, dark and ink");
    }
    if (text.size() == 7 && text[0] == '#') {
        unsigned bits = 0;
        // The end pointer tells whether all six characters were hex digits; if not, the text is
        // tried as a name.
        if (std::from_chars(&text[1], &text[7], bits, 16).ptr == &text[7]) {
            return vec3(bits >> 16, bits >> 8 & 255, bits & 255) / 255.0f;
        }
    }
    if (_own && _own->Has(text)) return Colour((*_own)[text]);
    if (const std::optional<Entry> named = _library.Find("colours", text)) return Colour(*named);
    where.Fail("'" + text + "' is not a colour");
}

std::string Palette::Drawing(const Entry& drawing) const {
    const Nesting nesting(_depth, drawing);
    std::string svg = drawing.Text();
    for (size_t at = svg.find('$'); at != std::string::npos; at = svg.find('$', at)) {
        // Letters, digits and dots all belong to the name, so a placeholder must be followed by
        // something else, such as a quote.
        size_t end = at + 1;
        while (std::isalnum(static_cast<unsigned char>(svg[end])) || svg[end] == '.') ++end;
        const std::string name = svg.substr(at + 1, end - at - 1);
        // An own entry counts as a drawing only if it starts with < or $. Otherwise the library's
        // drawings are tried, and then the name as a colour.
        const bool isOwn = _own && _own->Has(name) && (*_own)[name].Text().find_first_of("<$") == 0;
        const std::optional<Entry> named = isOwn ? (*_own)[name] : _library.Find("drawings", name);
        svg.replace(at, end - at, named ? Drawing(*named) : Hex(Colour(name, drawing)));
    }
    return svg;
}

}  // namespace Vorn::Modelling
