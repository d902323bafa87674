/*
 * Reads a number and refuses it outside its limits; a fallback used for an absent key is not
 * checked.
 */
#include "bake/sound/ScoreNumber.h"

#include <fmt/core.h>

namespace Vorn {

double ScoreNumber(const Value& value, double least, double most) {
    const double number = value.AsFloat();
    // The limits are rounded to float too, because 0.01 held as a float lies just below the double
    // 0.01 and would be refused.
    if (static_cast<float>(least) > number || number > static_cast<float>(most)) {
        value.Fail(fmt::format("expected a number from {} to {}", least, most));
    }
    return number;
}

double ScoreNumber(const Value& map, std::string_view key, double fallback, double least, double most) {
    const Value* value = map.Find(key);
    return value ? ScoreNumber(*value, least, most) : fallback;
}

}  // namespace Vorn
