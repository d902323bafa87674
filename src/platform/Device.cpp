/*
 * Splits a locale name into language, script and region, and lets only http and https addresses
 * through to OpenWebPage.
 */
#include "platform/Device.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/Log.h"

namespace Vorn {
namespace {

std::string Mapped(std::string_view text, int (*map)(int)) {
    std::string mapped;
    for (const unsigned char letter : text) mapped += static_cast<char>(map(letter));
    return mapped;
}

bool IsWebAddress(std::string_view address) {
    const std::string lower = Mapped(address, std::tolower);
    const bool plain = std::ranges::none_of(address, [](unsigned char byte) { return byte <= ' ' || byte == 0x7F; });
    return plain && (lower.starts_with("http://") || lower.starts_with("https://"));
}

}  // namespace

Locale Locale::Parse(std::string_view name) {
    // Drops an encoding or a modifier, so "de_DE.UTF-8@euro" is read as "de_DE".
    name = name.substr(0, name.find_first_of(".@"));
    const auto next = [&name] {
        const std::string_view part = name.substr(0, name.find_first_of("_-"));
        // The last part has no separator after it, and min keeps the removal within the name.
        name.remove_prefix(std::min(name.size(), part.size() + 1));
        return part;
    };
    const std::string_view language = next();
    // Names such as "C" and "POSIX" carry no language and give an empty locale.
    if (language.size() != 2 && language.size() != 3) return {};

    Locale locale{.language = Mapped(language, std::tolower)};
    std::string_view part = next();
    // Four letters mean a script, and the region is then the part after it: "zh-Hant-TW" gives
    // "Hant" and "TW", while "zh_TW" leaves the script empty.
    if (part.size() == 4) locale.script = std::exchange(part, next());
    locale.region = Mapped(part, std::toupper);
    return locale;
}

bool Locale::IsTraditionalChinese() const {
    if (language != "zh") return false;
    // A script outranks the region, so "zh-Hans-HK" is not traditional although "zh-HK" is.
    return script.empty() ? region == "TW" || region == "HK" || region == "MO" : script == "Hant";
}

bool Device::OpenAddress(const std::string& address) {
    if (IsWebAddress(address)) return OpenWebPage(address);
    Log::Warning("\"{}\" is not a web address, so it is not opened", address);
    return false;
}

}  // namespace Vorn
