#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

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

/// How a paragraph falls into lines at one width.
struct Breaks {
    std::vector<std::size_t> counts;  ///< Of the clusters on each line.
    bool splitsAWord = false;
    std::size_t insidePhrases = 0;  ///< Lines that end inside a phrase.

    /// As many lines as `other`, each of its breaks as good.
    bool AsGoodAs(const Breaks& other) const {
        return counts.size() == other.counts.size() && splitsAWord <= other.splitsAWord &&
               insidePhrases <= other.insidePhrases;
    }
};

/// `width` is in ems.
Breaks Break(std::span<const Cluster> clusters, float width) {
    Breaks breaks;
    do {
        const std::size_t count = KeepCompanyForLast(clusters, CountFitting(clusters, width, breaks.splitsAWord));
        if (count < clusters.size() && clusters[count].start == LineStart::InPhrase) ++breaks.insidePhrases;
        breaks.counts.push_back(count);
        clusters = clusters.subspan(count);
    } while (!clusters.empty());
    return breaks;
}

/// In ems, without the spaces at its end.
float WidthOf(std::span<const Cluster> line) {
    float width = 0;
    float pending = 0;
    for (const Cluster& cluster : line) {
        pending += cluster.advance;
        if (!cluster.isSpace) width += std::exchange(pending, 0.F);
    }
    return width;
}

/// Whether a line holds only one word, or one character of a script written without spaces.
bool HoldsOneWord(std::span<const Cluster> line) {
    return std::ranges::none_of(line.subspan(std::min<std::size_t>(1, line.size())),
                                [](const Cluster& cluster) { return cluster.start == LineStart::Allowed; });
}

/// Halving the width evens the lines, but leaves a word alone on the last where the line above is shorter than the two
/// would be together: "Задания на сегодня" over "выполнены!". The line above then gives up words to it, as many as
/// bring the two closest in length.
void KeepTheLastWordCompany(std::span<const Cluster> clusters, Breaks& breaks, float width) {
    const std::size_t lines = breaks.counts.size();
    if (lines < 2) return;
    std::size_t start = 0;
    for (std::size_t i = 0; i + 2 < lines; ++i) start += breaks.counts[i];
    const std::span<const Cluster> both = clusters.subspan(start, breaks.counts[lines - 2] + breaks.counts[lines - 1]);
    const std::size_t above = breaks.counts[lines - 2];
    if (!HoldsOneWord(both.subspan(above))) return;

    const auto unevenness = [&](std::size_t split) {
        return std::abs(WidthOf(both.first(split)) - WidthOf(both.subspan(split)));
    };
    std::size_t best = above;
    for (std::size_t split = 1; split < above; ++split) {
        const std::span<const Cluster> last = both.subspan(split);
        if (both[split].start != LineStart::Allowed || HoldsOneWord(last)) continue;
        if (best != above && unevenness(split) >= unevenness(best)) continue;
        bool splits = false;
        if (CountFitting(last, width, splits) == last.size() && !splits) best = split;
    }
    breaks.counts[lines - 2] = best;
    breaks.counts[lines - 1] = both.size() - best;
}

Breaks Balance(std::span<const Cluster> clusters, float width) {
    const float widest = width;
    Breaks best = Break(clusters, width);
    if (best.counts.size() < 2) return best;
    // Fewer lines never come of a narrower width, so the narrowest that keeps them is found by halving.
    float narrow = 0;
    constexpr int Halvings = 12;
    for (int i = 0; i < Halvings; ++i) {
        const float middle = (narrow + width) / 2;
        Breaks tried = Break(clusters, middle);
        if (tried.AsGoodAs(best)) {
            width = middle;
            best = std::move(tried);
        } else {
            narrow = middle;
        }
    }
    KeepTheLastWordCompany(clusters, best, widest);
    return best;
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

TextLayout Arrange(const std::vector<Paragraph>& paragraphs, float size, float lineSpacing, float wrapWidth,
                   bool balance) {
    TextLayout layout{.fontSize = size, .lineHeight = size * LineHeight};
    for (const Paragraph& paragraph : paragraphs) {
        std::span<const Cluster> rest = paragraph.clusters;
        const Breaks breaks = balance && wrapWidth != TextLayout::NoWrap ? Balance(rest, wrapWidth / size)
                                                                         : Break(rest, wrapWidth / size);
        layout.splitsAWord |= breaks.splitsAWord;
        for (const std::size_t count : breaks.counts) {
            const float top = -layout.lineHeight * lineSpacing * static_cast<float>(layout.lines.size());
            AddLine(layout, paragraph, rest.first(count), count < rest.size() ? rest[count].byte : paragraph.end, top);
            rest = rest.subspan(count);
        }
    }
    return layout;
}

}  // namespace

TextLayout TextLayout::Make(std::string_view text, const TextStyle& style, float wrapWidth) {
    return Arrange(Shape(text, style), style.size, style.lineSpacing, wrapWidth, style.balance);
}

TextLayout TextLayout::Fit(std::string_view text, const TextStyle& style, float minSize, Vec2 box, bool wrap) {
    const std::vector<Paragraph> paragraphs = Shape(text, style);
    // Balancing keeps the lines and the words whole, so it is done only for the size that is chosen.
    const auto arrange = [&](float size, bool balance) {
        return Arrange(paragraphs, size, style.lineSpacing, wrap ? box.x : NoWrap, balance);
    };
    minSize = std::min(std::max(minSize, 1.F), style.size);

    float largestSplit = 0;
    for (float size = style.size;; size = std::max(size - 1, minSize)) {
        TextLayout layout = arrange(size, false);
        const bool fits = layout.size.x <= box.x + Slack * size && layout.size.y <= box.y + Slack * size;
        if (fits && !layout.splitsAWord) return style.balance ? arrange(size, true) : layout;
        if (fits) largestSplit = std::max(largestSplit, size);
        if (size <= minSize) {
            if (largestSplit > 0) return arrange(largestSplit, style.balance);
            return style.balance ? arrange(size, true) : layout;
        }
    }
}

}  // namespace Vorn
