#pragma once

#include "engine/core/describe/Enum.h"

namespace Vorn {

/// The game's languages. The numbers are stored in the options.
enum class LanguageType {
    Korean,
    English,
    Japanese,
    Indonesian,
    ChineseSimplified,
    ChineseTraditional,
    Portuguese,
    Spanish,
    Arabic,
    Russian,
    Thai,
    French,
    German,
    Italian,
    Turkish,
    Vietnamese,
    Max
};
VORN_ENUM(LanguageType, Korean, English, Japanese, Indonesian, ChineseSimplified, ChineseTraditional, Portuguese,
          Spanish, Arabic, Russian, Thai, French, German, Italian, Turkish, Vietnamese, Max)

}  // namespace Vorn
