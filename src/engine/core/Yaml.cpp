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
// Without aliases a document makes fewer values and bytes than it has characters. Each alias may repeat a whole tree,
// so nested ones grow by powers: this is what they may add to that.
constexpr std::size_t SpareValues = 100'000;
constexpr std::size_t SpareBytes = 1 << 20;

/// What is left to make, so that a few hundred bytes of nested aliases cannot take all the memory there is.
struct Budget {
    std::size_t values;
    std::size_t bytes;
};

template <class Number>
bool ParseWhole(const std::string& text, Number& number) {
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    return failure == std::errc{} && end == text.data() + text.size();
}

bool IsQuoted(const YAML::Node& node) {
    // A plain scalar is "?"; a quoted one "!", or the standard tag for texts. A tag of the document's own, such as
    // "!seconds", says what the value means and leaves its reading as it is.
    const std::string& tag = node.Tag();
    return tag == "!" || tag == "tag:yaml.org,2002:str";
}

Value Scalar(const YAML::Node& node) {
    const std::string& text = node.Scalar();
    if (IsQuoted(node)) return text;
    if (text == "true" || text == "false") return text == "true";
    if (std::int64_t integer = 0; ParseWhole(text, integer)) return integer;
    if (double number = 0; ParseWhole(text, number) && std::isfinite(number)) return number;
    return text;
}

bool HasOwnTag(const YAML::Node& node) {
    const std::string& tag = node.Tag();
    return tag.size() > 1 && tag.starts_with('!') && tag[1] != '!';
}

class Converter {
public:
    Converter(FileName file, Budget budget, const Tagged& tagged)
        : _file(std::move(file)), _budget(budget), _tagged(tagged) {}

    /// `keys` is empty inside a list.
    Value Convert(const YAML::Node& node, int line, int depth, const std::string& keys) {
        Value value = node.IsScalar()     ? Scalar(node)
                      : node.IsMap()      ? Value::Map()
                      : node.IsSequence() ? Value::List()
                                          : Value();
        value.SetSource(_file, line, node.IsScalar() ? node.Scalar() : std::string());
        if (depth > DeepestNesting) value.Fail("nested too deeply");
        Spend(value, node.IsScalar() ? node.Scalar().size() : 0);
        if (_tagged && !keys.empty() && HasOwnTag(node)) _tagged(keys, std::string_view(node.Tag()).substr(1));

        for (const auto& entry : node) {
            if (node.IsSequence()) {
                value.Append(Convert(entry, entry.Mark().line + 1, depth + 1, {}));
                continue;
            }
            // A member is reported at its key, where a reader looks for it.
            const std::string& key = entry.first.Scalar();
            Spend(value, key.size());
            const std::string inner = keys.empty() && depth > 0 ? std::string() : Join(keys, key);
            Value member = Convert(entry.second, entry.first.Mark().line + 1, depth + 1, inner);
            if (value.Find(key)) member.Fail(fmt::format("'{}' is given twice", key));
            value.Set(key, std::move(member));
        }
        return value;
    }

private:
    static std::string Join(const std::string& keys, const std::string& key) {
        return keys.empty() ? key : keys + "." + key;
    }

    void Spend(const Value& at, std::size_t bytes) {
        if (_budget.values == 0 || bytes > _budget.bytes) at.Fail("its aliases make far more than the file holds");
        --_budget.values;
        _budget.bytes -= bytes;
    }

    FileName _file;
    Budget _budget;
    const Tagged& _tagged;
};

}  // namespace

Value Parse(std::string_view text, std::string file, const Tagged& tagged) {
    const auto name = std::make_shared<const std::string>(std::move(file));
    try {
        const YAML::Node document = YAML::Load(std::string(text));
        Converter converter(name, {text.size() + SpareValues, text.size() + SpareBytes}, tagged);
        return converter.Convert(document, document.Mark().line + 1, 0, {});
    } catch (const YAML::Exception& failure) {
        throw DataError(fmt::format("{}:{}: {}", *name, failure.mark.line + 1, failure.msg));
    }
}

}  // namespace Vorn::Yaml
