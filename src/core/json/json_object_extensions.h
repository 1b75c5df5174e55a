#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/json/node.h"
#include "platform/json/parser.h"
#include "platform/json/printer.h"
#include "platform/json/value_node.h"

namespace bw {

struct JsonObjectExtensions {
    // Appends the whole list as one element, a nested array made by printing the list and parsing it back.
    template <class T>
    static void Add(const json::NodePtr& arrayNode, const std::vector<T>& values) {
        if (!arrayNode || !arrayNode->asArray())
            throw std::invalid_argument("JsonObjectExtensions::Add needs an array node");
        arrayNode->asArray()->push_back(json::parse(json::print(json::toNode(values))).root);
    }
    // A text node of the text; JSON null (no node) for no text.
    static json::NodePtr toVariant(std::optional<std::string_view> str);
};

}  // namespace bw
