#include "engine/text/TextLayout.h"

#include <algorithm>
#include <span>

#include "engine/text/FontLibrary.h"
#include "engine/text/LineBreaks.h"

namespace Vorn {
namespace {

// One height for every script, so that a label sits the same in each language. In ems.
constexpr float LineHeight = 1.3F;
constexpr float Baseline = 1.01F;
constexpr float Slack = 1e-3F;

/// Glyphs that stay together, such as a letter and its marks.
struct Cluster {
    std::size_t byte;  // In the whole text.
    std::size_t firstGlyph;
    std::size_t glyphCount = 0;
    float advance = 0;
    bool isSpace;
    LineStart start;
};

/// Shaped in ems, so that trying another size needs no more shaping.
struct Paragraph {
    std::vector<FontLibrary::ShapedGlyph> glyphs;
    std::vector<Cluster> clusters;
    std::size_t end;
};

std::vector<Paragraph> Shape(std::string_view text, const TextStyle& style) {
    const Font defaultFont;
    std::vector<Paragraph> paragraphs;
    for (std::size_t start = 0; start <= text.size(); start = paragraphs.back().end + 1) {
        const std::string_view part = text.substr(start, text.find('\n', start) - start);
        Paragraph& paragraph = paragraphs.emplace_back();
        paragraph.end = start + part.size();
        paragraph.glyphs = FontLibrary::Instance().Shape(part, style.font ? *style.font : defaultFont);

        const std::vector<LineStart> breaks = LineBreaks(part);
        for (std::size_t i = 0; i < paragraph.glyphs.size(); ++i) {
            const std::size_t byte = paragraph.glyphs[i].byte;
            if (i == 0 || byte != paragraph.glyphs[i - 1].byte) {
                paragraph.clusters.push_back(
                    {.byte = start + byte, .firstGlyph = i, .isSpace = part[byte] == ' ', .start = breaks[byte]});
            }
            ++paragraph.clusters.back().glyphCount;
            paragraph.clusters.back().advance += paragraph.glyphs[i].advance;
        }
    }
    return paragraphs;
}

/// The width of the phrase that starts there, up to the next place where a line may start outright.
float PhraseWidth(std::span<const Cluster> clusters, std::size_t start) {
    float width = 0;
    for (std::size_t i = start; i < clusters.size() && (i == start || clusters[i].start != LineStart::Allowed); ++i) {
        if (!clusters[i].isSpace) width += clusters[i].advance;
    }
    return width;
}

/// How many of the clusters go on the next line.
std::size_t CountFitting(std::span<const Cluster> clusters, float width, bool& splitsAWord) {
    std::size_t lastBreak = 0;
    std::size_t lastInPhrase = 0;
    float x = 0;
    for (std::size_t i = 0; i < clusters.size(); ++i) {
        if (clusters[i].start == LineStart::Allowed) lastBreak = i;
        if (clusters[i].start == LineStart::InPhrase) lastInPhrase = i;
        x += clusters[i].advance;
        if (i == 0 || clusters[i].isSpace || x <= width + Slack) continue;
        // A phrase that no line can hold starts where it stands, and breaks inside.
        if (lastInPhrase > lastBreak && (lastBreak == 0 || PhraseWidth(clusters, lastBreak) > width + Slack))
            return lastInPhrase;
        if (lastBreak > 0) return lastBreak;
        splitsAWord = true;
        return i;
    }
    return clusters.size();
}

/// A paragraph that would end in one character alone, "制作10个娃" over "娃", ends instead on two where the line
/// above may break one character sooner. Between words nothing changes: a space does not start a line.
std::size_t KeepCompanyForLast(std::span<const Cluster> clusters, std::size_t count) {
    const std::span<const Cluster> last = clusters.subspan(count);
    const auto mayStart = [](const Cluster& cluster) { return cluster.start != LineStart::Never; };
    const bool alone = !last.empty() && std::ranges::count_if(last, mayStart) == 1 && last.size() <= 2;
    return alone && count > 2 && mayStart(clusters[count - 1]) ? count - 1 : count;
}

void AddLine(TextLayout& layout, const Paragraph& paragraph, std::span<const Cluster> clusters, std::size_t end,
             float top) {
    TextLayout::Line& line = layout.lines.emplace_back();
    line.top = top;
    Vec2 pen(0, top - Baseline * layout.fontSize);
    for (const Cluster& cluster : clusters) {
        line.stops.push_back({cluster.byte, pen.x});
        for (const auto& glyph : std::span(paragraph.glyphs).subspan(cluster.firstGlyph, cluster.glyphCount)) {
            if (!cluster.isSpace) line.glyphs.push_back({glyph.id, pen + glyph.offset * layout.fontSize});
            pen.x += glyph.advance * layout.fontSize;
        }
        if (!cluster.isSpace) line.width = pen.x;
    }
    line.stops.push_back({end, pen.x});
    layout.size = {std::max(layout.size.x, line.width), layout.lineHeight - top};
}

TextLayout Arrange(const std::vector<Paragraph>& paragraphs, float size, float lineSpacing, float wrapWidth) {
    TextLayout layout{.fontSize = size, .lineHeight = size * LineHeight};
    for (const Paragraph& paragraph : paragraphs) {
        std::span<const Cluster> rest = paragraph.clusters;
        do {
            const std::size_t count =
                KeepCompanyForLast(rest, CountFitting(rest, wrapWidth / size, layout.splitsAWord));
            const float top = -layout.lineHeight * lineSpacing * static_cast<float>(layout.lines.size());
            AddLine(layout, paragraph, rest.first(count), count < rest.size() ? rest[count].byte : paragraph.end, top);
            rest = rest.subspan(count);
        } while (!rest.empty());
    }
    return layout;
}

}  // namespace

TextLayout TextLayout::Make(std::string_view text, const TextStyle& style, float wrapWidth) {
    return Arrange(Shape(text, style), style.size, style.lineSpacing, wrapWidth);
}

TextLayout TextLayout::Fit(std::string_view text, const TextStyle& style, float minSize, Vec2 box, bool wrap) {
    const std::vector<Paragraph> paragraphs = Shape(text, style);
    const auto arrange = [&](float size) {
        return Arrange(paragraphs, size, style.lineSpacing, wrap ? box.x : NoWrap);
    };
    minSize = std::min(std::max(minSize, 1.F), style.size);

    float largestSplit = 0;
    for (float size = style.size;; size = std::max(size - 1, minSize)) {
        TextLayout layout = arrange(size);
        const bool fits = layout.size.x <= box.x + Slack * size && layout.size.y <= box.y + Slack * size;
        if (fits && !layout.splitsAWord) return layout;
        if (fits) largestSplit = std::max(largestSplit, size);
        if (size <= minSize) return largestSplit > 0 ? arrange(largestSplit) : layout;
    }
}

}  // namespace Vorn
