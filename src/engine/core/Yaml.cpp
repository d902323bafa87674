#include "engine/core/Yaml.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

namespace Vorn::Yaml {
namespace {

using FileName = std::shared_ptr<const std::string>;

// Also ends an alias that contains itself.
constexpr int DeepestNesting = 100;

template <class Number>
bool ParseWhole(const std::string& text, Number& number) {
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    return failure == std::errc{} && end == text.data() + text.size();
}

Value Scalar(const YAML::Node& node) {
    const std::string& text = node.Scalar();
    const bool quoted = node.Tag() != "?";
    if (quoted) return text;
    if (text == "true" || text == "false") return text == "true";
    if (std::int64_t integer = 0; ParseWhole(text, integer)) return integer;
    if (double number = 0; ParseWhole(text, number) && std::isfinite(number)) return number;
    return text;
}

Value Convert(const YAML::Node& node, const FileName& file, int line, int depth) {
    Value value = node.IsScalar()     ? Scalar(node)
                  : node.IsMap()      ? Value::Map()
                  : node.IsSequence() ? Value::List()
                                      : Value();
    value.SetSource(file, line, node.IsScalar() ? node.Scalar() : std::string());
    if (depth > DeepestNesting) value.Fail("nested too deeply");

    for (const auto& entry : node) {
        if (node.IsSequence()) {
            value.Append(Convert(entry, file, entry.Mark().line + 1, depth + 1));
            continue;
        }
        // A member is reported at its key, where a reader looks for it.
        const std::string& key = entry.first.Scalar();
        Value member = Convert(entry.second, file, entry.first.Mark().line + 1, depth + 1);
        if (value.Find(key)) member.Fail(fmt::format("'{}' is given twice", key));
        value.Set(key, std::move(member));
    }
    return value;
}

}  // namespace

Value Parse(std::string_view text, std::string file) {
    const auto name = std::make_shared<const std::string>(std::move(file));
    try {
        const YAML::Node document = YAML::Load(std::string(text));
        return Convert(document, name, document.Mark().line + 1, 0);
    } catch (const YAML::Exception& failure) {
        throw DataError(fmt::format("{}:{}: {}", *name, failure.mark.line + 1, failure.msg));
    }
}

}  // namespace Vorn::Yaml
