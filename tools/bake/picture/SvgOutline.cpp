/*
 * Scans an SVG text with GLib's markup parser for the frames and references of the drawing.
 * ReadElements flattens the document into a list in the order of the opening tags, so the root
 * comes first and Read can hand its density on to the nested frames. Each element keeps its line,
 * so that errors found after parsing can still name it.
 */
#include "bake/picture/SvgOutline.h"

#include <charconv>
#include <cstdio>
#include <map>

#include <glib.h>

#include "bake/core/BakeError.h"

namespace Vorn {
namespace {

using Attributes = std::map<std::string, std::string>;

struct SvgElement {
    int line;
    std::string tag;
    Attributes attributes;
};

int LineOf(GMarkupParseContext* context) {
    int line = 0;
    int column = 0;
    g_markup_parse_context_get_position(context, &line, &column);
    // The parser counts a line as soon as it has reached the break before it.
    return column == 1 && line > 1 ? line - 1 : line;
}

void CollectElement(GMarkupParseContext* context, const char* tag, const char** names, const char** values,
                    void* elements, GError**) {
    SvgElement element{LineOf(context), tag};
    // The arrays belong to the parser and are valid just for this call, so their strings are
    // copied. A null ends the names.
    for (; *names; ++names, ++values) element.attributes[*names] = *values;
    static_cast<std::vector<SvgElement>*>(elements)->push_back(std::move(element));
}

std::vector<SvgElement> ReadElements(std::string_view text, const std::filesystem::path& file) {
    std::vector<SvgElement> elements;
    const GMarkupParser parser{.start_element = CollectElement};
    g_autoptr(GMarkupParseContext) context = g_markup_parse_context_new(&parser, {}, &elements, nullptr);
    g_autoptr(GError) error = nullptr;
    // The second call finds what is still open when the text ends, such as an unclosed element.
    if (!g_markup_parse_context_parse(context, text.data(), std::ssize(text), &error) ||
        !g_markup_parse_context_end_parse(context, &error)) {
        throw BakeError(file, LineOf(context), error->message);
    }
    if (elements.empty() || elements.front().tag != "svg") throw BakeError(file, 1, "the root element must be <svg>");
    return elements;
}

bool IsBorderOf(const SvgFrame& frame) {
    double left, top, right, bottom;
    char extra;
    // Anything after the fourth number fills extra and raises the count to 5, so "8 8 8 8" passes
    // and "8 8 8 8px" does not. Opposite insets may meet but not overlap.
    return std::sscanf(frame.border.c_str(), "%lf %lf %lf %lf %c", &left, &top, &right, &bottom, &extra) == 4 &&
           left >= 0 && top >= 0 && right >= 0 && bottom >= 0 && left + right <= frame.width &&
           top + bottom <= frame.height;
}

SvgFrame FrameOf(const SvgElement& element, double density, const std::filesystem::path& file) {
    const auto text = [&](const std::string& name) {
        const auto found = element.attributes.find(name);
        return found == element.attributes.end() ? std::string() : found->second;
    };
    const auto number = [&](const std::string& name, double value) {
        const std::string digits = text(name);
        const char* end = digits.data() + digits.size();
        // Parsing must reach the end of the text, so "12px" fails. For a missing or empty
        // attribute the start is already the end, and value keeps the default passed in.
        if (std::from_chars(digits.data(), end, value).ptr != end) {
            throw BakeError(file, element.line, name + " must be a plain number");
        }
        return value;
    };
    const SvgFrame frame{text("id"),         number("x", 0),      number("y", 0),
                         number("width", 0), number("height", 0), number("data-density", density),
                         text("data-border")};
    // The negated form also refuses a NaN, for which no comparison holds.
    if (!(frame.width > 0 && frame.height > 0 && frame.density > 0)) {
        throw BakeError(file, element.line, "width, height and data-density must be above 0");
    }
    if (!frame.border.empty() && !IsBorderOf(frame)) {
        throw BakeError(file, element.line, "data-border must be \"left top right bottom\" and fit the picture");
    }
    return frame;
}

std::string ReferenceIn(const std::string& name, const std::string& value) {
    if (name.ends_with("href") && value.starts_with('#')) return value;
    // In "url(#glow)" the closing bracket is at 9, so the five characters from 4 on give "#glow",
    // the same form as the href case returns.
    if (value.starts_with("url(#")) return value.substr(4, value.find(')') - 4);
    return {};
}

}  // namespace

SvgOutline SvgOutline::Read(std::string_view text, const std::filesystem::path& file) {
    SvgOutline outline;
    for (const SvgElement& element : ReadElements(text, file)) {
        if (outline.frames.empty()) {
            SvgFrame root = FrameOf(element, SvgFrame().density, file);
            // An empty id makes Rasterise draw everything instead of one element.
            root.id.clear();
            root.x = root.y = 0;  // SVG gives them no meaning on the root.
            outline.frames.push_back(root);
        } else if (element.tag == "svg" && element.attributes.contains("id")) {
            outline.frames.push_back(FrameOf(element, outline.frames.front().density, file));
        }
        for (const auto& [name, value] : element.attributes) {
            const std::string reference = ReferenceIn(name, value);
            // An existing entry is left alone by emplace, so the earliest line is the one
            // reported.
            if (!reference.empty()) outline.references.emplace(reference, element.line);
        }
    }
    return outline;
}

}  // namespace Vorn
