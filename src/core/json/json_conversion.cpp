/*
 * Turns one JSON node into a C++ scalar by asking its typed accessors in turn and using the first
 * that answers. Failure is an empty optional, which leaves the policy to the caller: orThrow hands
 * the node to throwConversionError, while JSONObject::getInt falls back to 0.
 */
#include "core/json/json_conversion.h"

#include <fmt/format.h>

namespace bw::json_conversion {
namespace {

std::string_view kindName(json::NodeKind kind) {
    switch (kind) {
        case json::NodeKind::Object:
            return "object";
        case json::NodeKind::Array:
            return "array";
        case json::NodeKind::String:
            return "text";
        case json::NodeKind::Number:
            return "number";
        case json::NodeKind::Bool:
            return "boolean";
    }
    return "value";
}

}  // namespace

std::optional<std::string> toText(const json::Node& node) {
    if (const auto text = node.asString()) return std::string(*text);
    if (const auto* number = node.asNumber()) return number->toText();
    if (const auto* flag = node.asBool()) return std::string(*flag ? "true" : "false");
    return std::nullopt;
}

std::optional<std::int32_t> toInt(const json::Node& node) {
    const auto* number = node.asNumber();
    // No value has two sources: a node that is not a number, so the text "12" fails, and an empty
    // result of toInt32 itself.
    return number ? number->toInt32() : std::nullopt;
}

std::optional<std::int64_t> toLong(const json::Node& node) {
    const auto* number = node.asNumber();
    return number ? number->toInt64() : std::nullopt;
}

std::optional<float> toFloat(const json::Node& node) {
    const auto* number = node.asNumber();
    return number ? number->toFloat() : std::nullopt;
}

std::optional<bool> toBool(const json::Node& node) {
    if (const auto* flag = node.asBool()) return *flag;
    // Tried after the boolean: 0 gives false and 0.5 gives true, while the text "true" reaches the
    // end and fails.
    if (const auto* number = node.asNumber()) return !number->isZero();
    return std::nullopt;
}

void throwConversionError(const json::Node& node, std::string_view wanted) {
    throw JsonConversionError(fmt::format("Cannot convert a JSON {} to {}", kindName(node.kind()), wanted));
}

}  // namespace bw::json_conversion
