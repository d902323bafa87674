/*
 * Reads the text form of a melody: ReadLine turns bars of words into timed steps, using Split
 * first at the bar lines and then at spaces, and Hertz turns a note name into a frequency.
 * ReadLine stores words as written, without checking that they name notes.
 */
#include "bake/sound/Notation.h"

#include <algorithm>
#include <cmath>

namespace Vorn::Notation {

Line ReadLine(const Value& text) {
    std::string written = text.AsText();
    std::ranges::replace(written, '\n', ' ');

    Line line;
    bool sounding = false;
    for (const std::string& bar : Split(written, '|')) {
        const std::vector<std::string> words = Split(bar, ' ');
        if (words.empty()) continue;
        // The words of a bar share it equally. "C4 - E4 ." gives C4 half a bar, then E4 a quarter,
        // then a quarter of rest.
        const double length = 1.0 / static_cast<double>(words.size());
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (words[i] == "-") {
                if (!sounding) text.Fail("bar " + std::to_string(line.bars + 1) + " holds a note that is not there");
                // The last step may have begun in an earlier bar, so a note can be held across a
                // bar line.
                line.steps.back().length += length;
                continue;
            }
            sounding = words[i] != ".";
            if (sounding) line.steps.push_back({words[i], line.bars + static_cast<double>(i) * length, length});
        }
        ++line.bars;
    }
    if (line.bars == 0) text.Fail("expected at least one bar");
    return line;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        // Neighbouring separators yield no empty piece, so double spaces do not shorten the notes.
        if (end > start) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::optional<double> Hertz(std::string_view name) {
    constexpr std::string_view LettersBySemitone = "C D EF G A B";
    if (name.size() < 2 || name.back() < '0' || name.back() > '9') return std::nullopt;
    // A letter's index is its semitone above C, with blanks for the notes between. A blank would
    // be found as well, so it is refused below.
    const std::size_t letter = LettersBySemitone.find(name.front());
    const std::string_view accidental = name.substr(1, name.size() - 2);
    if (letter == std::string_view::npos || name.front() == ' ') return std::nullopt;
    if (!accidental.empty() && accidental != "#" && accidental != "b") return std::nullopt;

    // "Bb3" gives 36 + 11 - 1 = 46, which is 11 semitones below 57 and so about 233 hertz.
    const int semitone =
        12 * (name.back() - '0') + static_cast<int>(letter) + (accidental == "#") - (accidental == "b");
    constexpr int ConcertA = 12 * 4 + 9;
    return 440 * std::exp2((semitone - ConcertA) / 12.0);
}

}  // namespace Vorn::Notation
