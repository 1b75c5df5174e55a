/*
 * Looks a key up in a JSON object and converts what it finds. The scalar readers test the
 * looked-up entry, the node pointer inside it and the node's type in that order, so an absent key,
 * an empty pointer and a wrong type end alike in the fallback. list() and child() point into the
 * tree instead of copying, so the tree must outlive what they return.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/json/node.h"

// Typed reads of a parsed JSON tree with defaults for missing or mistyped values.
namespace bw::anim::rt::fields {

inline const json::NodePtr* member(const json::Node& object, std::string_view key) {
    const json::Object* members = object.asObject();
    return members ? members->find(key) : nullptr;
}
inline double number(const json::Node& object, std::string_view key, double fallback = 0.0) {
    const json::NodePtr* value = member(object, key);
    const json::Number* n = value && *value ? (*value)->asNumber() : nullptr;
    return n ? n->toDouble() : fallback;
}
inline float real(const json::Node& object, std::string_view key, float fallback = 0.0f) {
    return static_cast<float>(number(object, key, fallback));
}
inline int whole(const json::Node& object, std::string_view key, int fallback = 0) {
    // The cast drops the fraction: 2.9 reads as 2 and -2.9 as -2.
    return static_cast<int>(number(object, key, fallback));
}
inline bool flag(const json::Node& object, std::string_view key, bool fallback) {
    const json::NodePtr* value = member(object, key);
    const bool* b = value && *value ? (*value)->asBool() : nullptr;
    return b ? *b : fallback;
}
inline std::string text(const json::Node& object, std::string_view key, std::string fallback = {}) {
    const json::NodePtr* value = member(object, key);
    const auto s = value && *value ? (*value)->asString() : std::nullopt;
    return s ? std::string(*s) : fallback;
}
inline const json::Array& list(const json::Node& object, std::string_view key) {
    // Shared by all misses, so that a reference can be returned and callers can loop over the
    // result without a test.
    static const json::Array empty;
    const json::NodePtr* value = member(object, key);
    const json::Array* a = value && *value ? (*value)->asArray() : nullptr;
    return a ? *a : empty;
}
inline const json::Node* child(const json::Node& object, std::string_view key) {
    const json::NodePtr* value = member(object, key);
    return value && *value && (*value)->asObject() ? value->get() : nullptr;
}
// An index past the end reads as 0, as does a null or non-number element.
inline float realAt(const json::Array& values, std::size_t i) {
    const json::Number* n = i < values.size() && values[i] ? values[i]->asNumber() : nullptr;
    return n ? static_cast<float>(n->toDouble()) : 0.0f;
}

}  // namespace bw::anim::rt::fields
