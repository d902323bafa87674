/*
 * Decides whether a configuration value fits its kind, through one table that pairs each name with
 * its description and its test. Expected and Fits both look the name up there, so a new kind needs
 * only a test and a row. Most tests work on the text that Spelling returns, and those for
 * addresses narrow it step by step, from the whole address to the authority to the host name.
 */
#include "platform/ConfigKinds.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace Vorn::ConfigKinds {
namespace {

constexpr std::size_t KeyLength = 32;  // AES-256 takes the key's bytes as they are.
// The longest domain name in DNS, written as text.
constexpr std::size_t LongestHost = 253;
// Ports end at 65535, which has five digits.
constexpr std::size_t LongestPort = 5;

struct Kind {
    std::string_view name;
    std::string_view expected;
    bool (*fits)(const Value& value);
};

/// A scalar as it was written: YAML's 5 is the text "5" too. Nothing for a list, a map or nothing at all.
const std::string* Spelling(const Value& value) {
    using enum Value::Kind;
    // Sorting out the kinds first means that lists, maps and nulls never reach AsText. The pointer
    // returned leads into the value and is good only while that value lives.
    const Value::Kind kind = value.GetKind();
    if (kind != Bool && kind != Integer && kind != Number && kind != Text) return nullptr;
    try {
        return &value.AsText();
    } catch (const DataError&) {
        return nullptr;  // A number made in code, which has no spelling.
    }
}

bool IsText(const Value& value) { return Spelling(value) != nullptr; }

bool IsDigits(std::string_view text) {
    // The empty text has to be refused separately, since all_of is true for it. Characters are
    // taken as unsigned because isdigit is undefined for negative ones.
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c); });
}

bool IsHostName(std::string_view host) {
    const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; };
    // The first character must be a letter or a digit, so "-host" and ".com" fail although both
    // marks are allowed further on.
    return !host.empty() && host.size() <= LongestHost && std::isalnum(static_cast<unsigned char>(host.front())) &&
           std::ranges::all_of(host, allowed);
}

bool IsHost(const Value& value) {
    const std::string* text = Spelling(value);
    return text && IsHostName(*text);
}

/// "host", "host:port", "[::1]" or "[::1]:port".
bool IsAuthority(std::string_view authority) {
    std::string_view host = authority, port;
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return false;
        host = authority.substr(1, close - 1);
        // For "[::1]:80" the host is "::1", what follows the bracket is ":80" and the port is
        // "80". Anything else after the bracket fails, including a lone colon, as IsDigits refuses
        // an empty port.
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty() && (!after.starts_with(':') || !IsDigits(after.substr(1)))) return false;
        port = after.empty() ? after : after.substr(1);
        const auto allowed = [](unsigned char c) { return std::isxdigit(c) || c == ':' || c == '.'; };
        if (host.empty() || !std::ranges::all_of(host, allowed)) return false;
    } else {
        // The split is at the first colon, so "a:1:2" has the port "1:2" and fails. An IPv6
        // address is therefore accepted only in brackets.
        const std::size_t colon = authority.find(':');
        if (colon != std::string_view::npos) {
            host = authority.substr(0, colon);
            port = authority.substr(colon + 1);
            if (!IsDigits(port)) return false;
        }
        if (!IsHostName(host)) return false;
    }
    // An empty port can only mean that none was written, because both branches have already turned
    // away a colon without digits.
    return port.empty() || (IsDigits(port) && port.size() <= LongestPort);
}

bool IsAddress(std::string_view text, bool mayBeFile) {
    // Spaces, control characters and DEL are refused anywhere in the address, not just in its
    // host.
    const auto blank = [](unsigned char c) { return c <= ' ' || c == 0x7F; };
    const std::size_t mark = text.find("://");
    if (mark == std::string_view::npos || std::ranges::any_of(text, blank)) return false;
    std::string scheme(text.substr(0, mark));
    for (char& letter : scheme) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    const std::string_view rest = text.substr(mark + 3);

    if (scheme == "file") return mayBeFile && (rest.starts_with('/') || rest.starts_with("localhost/"));
    if (scheme != "http" && scheme != "https") return false;
    // The authority ends at the first slash, question mark or hash, or with the text:
    // "cdn.example.com:443/a?b" gives "cdn.example.com:443". A user name before the host fails, as
    // "@" is not a host character.
    return IsAuthority(rest.substr(0, rest.find_first_of("/?#")));
}

bool IsContentAddress(const Value& value) {
    const std::string* text = Spelling(value);
    // Empty text is a valid choice for this kind, unlike for a web address.
    return text && (text->empty() || IsAddress(*text, true));
}

bool IsWebAddress(const Value& value) {
    const std::string* text = Spelling(value);
    return text && IsAddress(*text, false);
}

bool IsSeconds(const Value& value) {
    // YAML can write infinity and not-a-number, which are numbers too, so finiteness is tested
    // separately.
    return value.IsNumber() && std::isfinite(value.AsNumber()) && value.AsNumber() > 0;
}

bool IsKey(const Value& value) {
    const std::string* text = Spelling(value);
    const auto printable = [](unsigned char c) { return c >= ' ' && c < 0x7F; };
    // Restricting the text to printable ASCII makes every character one byte, so the size counts
    // both.
    return text && text->size() == KeyLength && std::ranges::all_of(*text, printable);
}

bool IsTexts(const Value& value) { return value.IsList() && std::ranges::all_of(value.Items(), IsText); }

bool IsNetwork(const Value& network) {
    if (!network.IsMap()) return false;
    const Value* name = network.Find("name");
    if (!name || !IsText(*name) || Spelling(*name)->empty()) return false;
    // Keys other than these three are refused, so a misspelt "consent" is reported instead of
    // being ignored.
    return std::ranges::all_of(network.Members(), [](const Value::Member& member) {
        return (member.key == "name" || member.key == "consent" || member.key == "version") && IsText(member.value);
    });
}

bool IsNetworks(const Value& value) { return value.IsList() && std::ranges::all_of(value.Items(), IsNetwork); }

constexpr std::array Kinds{
    Kind{"text", "a text", IsText},
    Kind{"texts", "a list of texts", IsTexts},
    Kind{"seconds", "a number of seconds above 0, such as 8", IsSeconds},
    Kind{"host", "a host name, such as game.example.com", IsHost},
    Kind{"content-address",
         "an http, https or file address with a host or a path, such as https://cdn.example.com, "
         "or \"\" for the game's own folder",
         IsContentAddress},
    Kind{"web-address", "an http or https address with a host, such as https://www.example.com", IsWebAddress},
    Kind{"key", "a text of 32 ASCII characters", IsKey},
    Kind{"networks", "a list of networks, each a map with a name and perhaps a consent and a version", IsNetworks},
};

const Kind* Find(std::string_view name) {
    const auto found = std::ranges::find(Kinds, name, &Kind::name);
    return found == Kinds.end() ? nullptr : &*found;
}

}  // namespace

std::optional<std::string_view> Expected(std::string_view kind) {
    const Kind* found = Find(kind);
    return found ? std::optional(found->expected) : std::nullopt;
}

bool Fits(std::string_view kind, const Value& value) {
    const Kind* found = Find(kind);
    // An unknown kind gives the same false as a value that does not fit. Callers that need to tell
    // them apart ask Expected first, as the Config constructor does.
    return found && found->fits(value);
}

}  // namespace Vorn::ConfigKinds
