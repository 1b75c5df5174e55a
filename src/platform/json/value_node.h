#pragma once

#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/json/node.h"

namespace bw::json {

namespace value_node_detail {

template <class T>
concept TextLike = std::is_convertible_v<const T&, std::string_view>;

template <class T>
concept MapLike = requires {
    typename T::key_type;
    typename T::mapped_type;
}
&&TextLike<typename T::key_type>;

template <class T>
concept Sequence = std::ranges::input_range<const T> && !TextLike<T> && !MapLike<T>;

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

template <class>
inline constexpr bool kUnsupported = false;

}  // namespace value_node_detail

// The node tree of a plain value: booleans, whole numbers, floats and doubles, texts, optional values (none is
// JSON null), maps with text keys (objects, in the map's order), sequences (arrays) and nodes themselves.
template <class T>
NodePtr toNode(const T& value) {
    namespace detail = value_node_detail;
    if constexpr (std::is_same_v<T, NodePtr>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return Node::makeBool(value);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        return Node::makeNumber(Number::fromInt(value));
    } else if constexpr (std::is_integral_v<T>) {
        return Node::makeNumber(Number::fromUInt(value));
    } else if constexpr (std::is_same_v<T, float>) {
        return Node::makeNumber(Number::fromFloat(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        return Node::makeNumber(Number::fromDouble(static_cast<double>(value)));
    } else if constexpr (detail::TextLike<T>) {
        return Node::makeString(std::string(std::string_view(value)));
    } else if constexpr (detail::kIsOptional<T>) {
        return value ? toNode(*value) : nullptr;
    } else if constexpr (detail::MapLike<T>) {
        NodePtr node = Node::makeObject();
        for (const auto& [key, mapped] : value) node->asObject()->set(std::string_view(key), toNode(mapped));
        return node;
    } else if constexpr (detail::Sequence<T>) {
        NodePtr node = Node::makeArray();
        for (const auto& element : value) {
            // Element proxies (as of std::vector<bool>) turn into their value type first.
            const std::ranges::range_value_t<T>& item = element;
            node->asArray()->push_back(toNode(item));
        }
        return node;
    } else {
        static_assert(detail::kUnsupported<T>, "no JSON form for this type");
    }
}

}  // namespace bw::json
