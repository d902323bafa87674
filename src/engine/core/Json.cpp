/*
 * Converts between JSON text and Value by way of nlohmann's ordered_json, which keeps members in
 * the order they were added instead of sorting them. Parse checks the nesting on the raw text,
 * parses it, then copies the tree into Values that share one file name as their source. Write
 * builds a document from the Value and dumps it.
 */
#include "engine/core/Json.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace Vorn::Json {
namespace {

using Document = nlohmann::ordered_json;
using FileName = std::shared_ptr<const std::string>;

constexpr int DeepestNesting = 64;

Value ToValue(const Document& node, const FileName& file) {
    Value value;
    if (node.is_object()) {
        value = Value::Map();
        for (const auto& [key, member] : node.items()) value.Set(key, ToValue(member, file));
    } else if (node.is_array()) {
        value = Value::List();
        for (const Document& item : node) value.Append(ToValue(item, file));
    } else if (node.is_string()) {
        value = node.get<std::string>();
    } else if (node.is_boolean()) {
        value = node.get<bool>();
    } else if (node.is_number()) {
        // The parser keeps non-negative integers as unsigned. 9223372036854775808, one above
        // INT64_MAX, does not fit the signed type, so it becomes a double at the cost of some
        // precision.
        const bool tooLarge = node.is_number_unsigned() && node.get<std::uint64_t>() > INT64_MAX;
        value = node.is_number_float() || tooLarge ? Value(node.get<double>()) : Value(node.get<std::int64_t>());
    }
    value.SetSource(file, 0);
    return value;
}

Document ToDocument(const Value& value) {
    switch (value.GetKind()) {
        case Value::Kind::Bool: return value.AsBool();
        case Value::Kind::Integer: return value.AsInteger();
        // The library would dump a number that is not finite as null, which would read back as
        // another kind of value.
        case Value::Kind::Number: return std::isfinite(value.AsNumber()) ? value.AsNumber() : 0.0;
        case Value::Kind::Text: return value.AsText();
        case Value::Kind::List: {
            Document list = Document::array();
            for (const Value& item : value.Items()) list.push_back(ToDocument(item));
            return list;
        }
        case Value::Kind::Map: {
            Document map = Document::object();
            for (const auto& [key, member] : value.Members()) map[key] = ToDocument(member);
            return map;
        }
        default: return nullptr;
    }
}

/// Checked on the text, since copying a parsed document of any depth would already overflow the stack.
bool IsTooDeep(std::string_view text) {
    int depth = 0;
    bool inText = false;
    for (std::size_t i = 0; i < text.size() && depth <= DeepestNesting; ++i) {
        const char c = text[i];
        // Steps over the escaped character, so that an escaped quote does not end the text.
        if (c == '\\') ++i;
        if (c == '"') inText = !inText;
        // Brackets inside a text do not count. With 64 arrays open the scan goes on; the 65th
        // makes depth 65, which ends the loop and refuses the text.
        if (!inText) depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return depth > DeepestNesting;
}

}  // namespace

Value Parse(std::string_view text, std::string file) {
    if (IsTooDeep(text)) throw DataError(file + ": nested too deeply");
    const Document document = Document::parse(text, nullptr, false);
    // Exceptions are turned off in the call above, so a syntax error shows only as a discarded
    // document.
    if (document.is_discarded()) throw DataError(file + ": not valid JSON");
    return ToValue(document, std::make_shared<const std::string>(std::move(file)));
}

std::string Write(const Value& value, Layout layout) {
    return ToDocument(value).dump(layout == Layout::Indented ? 4 : -1, ' ', false, Document::error_handler_t::replace);
}

}  // namespace Vorn::Json
