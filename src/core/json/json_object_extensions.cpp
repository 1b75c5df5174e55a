/*
 * Turns optional text into a JSON node that owns its own copy.
 */
#include "core/json/json_object_extensions.h"

#include <string>

namespace bw {

json::NodePtr JsonObjectExtensions::toVariant(std::optional<std::string_view> str) {
    return str ? json::Node::makeString(std::string(*str)) : nullptr;
}

}  // namespace bw
