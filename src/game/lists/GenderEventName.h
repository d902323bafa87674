#pragma once

#include <string>
#include <string_view>

#include "data/GameEnums.h"

namespace Vorn {

/// The name of an analytics event that exists once for each body: "ticket_used_male_Hair". Anything but Male is female.
inline std::string GenderEventName(std::string_view prefix, Gender gender, std::string_view suffix) {
    return std::string(prefix).append(gender == Gender::Male ? "_male_" : "_female_").append(suffix);
}

}  // namespace Vorn
