#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

/// Cuts a table's text into lines and cells.
namespace Vorn::CSVParser {

/// Views into the text that was cut.
using Cells = std::span<const std::string_view>;
using CSVParserCallback = std::function<void(Cells)>;

/// Hands over the cells of each line that is not empty. CR and LF both end a line, also inside quotes. A
/// DataError from the callback leaves as a DataParserException that knows the line.
void Load(std::string_view text, const CSVParserCallback& callback);

/// Either ' or " quotes a cell. Nothing is trimmed or unescaped, a comma at the line's end starts no cell, and a cell
/// whose quote is never closed is dropped.
std::vector<std::string_view> CollectLineData(std::string_view line);

}  // namespace Vorn::CSVParser
