#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/json/node.h"

namespace bw {

// A value that does not convert to the type it is read as (a text read as a number, an object read as text).
class JsonConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Scalar conversions of the document model. A number converts to every number type (a fraction rounds half
// to even when read as a whole number), to a boolean (non-zero is true) and to its decimal text; a boolean
// converts to a boolean and to "true" or "false"; a text converts to text only; objects and arrays convert
// to nothing. No value means the conversion failed.
namespace json_conversion {

std::optional<std::string> toText(const json::Node& node);
std::optional<std::int32_t> toInt(const json::Node& node);
std::optional<std::int64_t> toLong(const json::Node& node);
std::optional<float> toFloat(const json::Node& node);
std::optional<bool> toBool(const json::Node& node);

[[noreturn]] void throwConversionError(const json::Node& node, std::string_view wanted);

// The converted value, or JsonConversionError naming the node's kind and the wanted type.
template <class T>
T orThrow(std::optional<T> converted, const json::Node& node, std::string_view wanted) {
    if (!converted) throwConversionError(node, wanted);
    return std::move(*converted);
}

}  // namespace json_conversion
}  // namespace bw
