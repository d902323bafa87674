/*
 * Walks a text once, cutting it into lines and each line into cells, and passes the cells on
 * before it looks at the next line. The cells are views, so nothing is copied but their positions.
 */
#include "data/csv/CSVParser.h"

#include <algorithm>

#include "data/csv/DataParserException.h"

namespace Vorn::CSVParser {
namespace {

/// Where the last character of a UTF-8 line starts.
std::size_t LastCharacter(std::string_view line) {
    // The line must not be empty, or the subtraction wraps round.
    std::size_t last = line.size() - 1;
    while (last > 0 && (line[last] & 0xC0) == 0x80) --last;
    return last;
}

}  // namespace

void Load(std::string_view text, const CSVParserCallback& callback) {
    int lineNumber = 1;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        try {
            // The vector of cells is a temporary, so the callback must not keep the span after it
            // returns.
            if (end > start) callback(CollectLineData(text.substr(start, end - start)));
        } catch (const DataError& error) {
            throw DataParserException(error.what(), lineNumber);
        }
        const std::string_view rest = text.substr(end);
        // CR LF counts as one line break: the CR is skipped here, and the LF then ends an empty
        // line and is counted.
        if (!rest.starts_with("\r\n")) ++lineNumber;
        start = end + 1;
    }
}

std::vector<std::string_view> CollectLineData(std::string_view line) {
    std::vector<std::string_view> cells;
    if (line.empty()) return cells;

    const std::size_t last = LastCharacter(line);
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t at = 0; at <= last; ++at) {
        const auto emit = [&](std::size_t from, std::size_t to) {
            // In `",x` the opening quote also passes for the closing one, so `to` is one below
            // `from`, and the cell is empty.
            cells.push_back(line.substr(from, std::max(from, to) - from));
            start = at + 1;
            quote = 0;
        };
        const char c = line[at];
        const bool isQuote = c == '"' || c == '\'';
        // A comma ends a quoted cell only straight after the quote character: `"b,c",d` gives
        // `b,c` and `d`.
        const bool followsQuote = quote && line[at - 1] == quote;

        if (isQuote && at == start) {
            quote = c;
        } else if (c == ',') {
            if (!quote) emit(start, at);
            if (followsQuote) emit(start + 1, at - 1);
        } else if (at == last) {
            if (!quote) {
                // The end is the line's size and not `at + 1`, as the last character may take
                // several bytes.
                emit(start, line.size());
            } else if (c == quote) {
                emit(start + 1, at);
            } else if (!isQuote && followsQuote) {
                emit(start + 1, line.size());
            }
        }
    }
    return cells;
}

}  // namespace Vorn::CSVParser
