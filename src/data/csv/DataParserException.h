#pragma once

#include <string>

#include "engine/core/Value.h"

namespace Vorn {

/// A table that is malformed, or whose file cannot be had.
class DataParserException : public DataError {
public:
    explicit DataParserException(const std::string& message = {}, int line = 0) : DataError(message), _line(line) {}

    /// The line of the text, from 1; 0 when the fault is in no line.
    int Line() const { return _line; }

private:
    int _line;
};

}  // namespace Vorn
