/*
 * Wraps a shared JSON object node and gives typed access by key. Each constructor leaves root_
 * holding an object node, which is why the other methods use root_->asObject() without a check.
 * Scalar getters go through value() and json_conversion; the nested getters and get() take the
 * node pointer from the slot, so the returned wrapper shares the node; the setters end in
 * setNode().
 */
#include "core/json/json_object.h"

#include <stdexcept>

#include "core/json/json_conversion.h"
#include "core/json/json_parsing.h"

namespace bw {

JSONObject::JSONObject() : root_(json::Node::makeObject()) {}

JSONObject::JSONObject(std::optional<std::string_view> json) {
    if (!json) {
        json_parsing::logFailure("JSON text is null");
    } else if (json::NodePtr parsed = json_parsing::parseOrLog(*json); parsed && parsed->asObject()) {
        root_ = std::move(parsed);
    }
    // Still empty here after missing text, a failed parse, the text null or a non-object such as
    // [1,2]; the new object keeps root_ usable.
    if (!root_) root_ = json::Node::makeObject();
}

JSONObject::JSONObject(json::NodePtr node) : root_(std::move(node)) {
    // The null test must come first, since asObject() is called through the pointer.
    if (!root_ || !root_->asObject()) throw std::invalid_argument("JSONObject needs an object node");
}

JSONObject JSONObject::createEmpty() {
    return JSONObject();
}

JSONObject JSONObject::createFromString(std::optional<std::string_view> json) {
    return JSONObject(json);
}

const json::Node* JSONObject::value(std::string_view key) const {
    // There are two kinds of miss: no slot for the key, and a slot whose pointer is empty, which
    // is how JSON null is stored. Both become nullptr, so the scalar getters treat them alike. The
    // result is borrowed from the tree.
    const json::NodePtr* slot = root_->asObject()->find(key);
    return slot ? slot->get() : nullptr;
}

bool JSONObject::hasKey(std::string_view key) const {
    return value(key) != nullptr;
}

std::vector<std::string> JSONObject::Keys() const {
    std::vector<std::string> keys;
    const auto& members = root_->asObject()->members();
    keys.reserve(members.size());
    for (const auto& member : members) keys.push_back(member.key.str());
    return keys;
}

std::optional<JSONType> JSONObject::get(std::string_view key) const {
    const json::NodePtr* slot = root_->asObject()->find(key);
    if (!slot || !*slot) return std::nullopt;
    return JSONType(*slot);
}

std::optional<JSONObject> JSONObject::getObject(std::string_view key) const {
    const json::NodePtr* slot = root_->asObject()->find(key);
    return slot ? JSONType::toObject(*slot) : std::nullopt;
}

std::optional<JSONArray> JSONObject::getArray(std::string_view key) const {
    const json::NodePtr* slot = root_->asObject()->find(key);
    return slot ? JSONType::toArray(*slot) : std::nullopt;
}

std::optional<std::string> JSONObject::getString(std::string_view key) const {
    const json::Node* node = value(key);
    if (!node) return std::nullopt;
    return json_conversion::orThrow(json_conversion::toText(*node), *node, "String");
}

std::int32_t JSONObject::getInt(std::string_view key) const {
    const json::Node* node = value(key);
    // An unconvertible value is swallowed: the text "7" gives 0 here, while getLong throws for the
    // same text.
    return node ? json_conversion::toInt(*node).value_or(0) : 0;
}

std::int64_t JSONObject::getLong(std::string_view key) const {
    const json::Node* node = value(key);
    return node ? json_conversion::orThrow(json_conversion::toLong(*node), *node, "Int64") : 0;
}

float JSONObject::getFloat(std::string_view key) const {
    const json::Node* node = value(key);
    return node ? json_conversion::orThrow(json_conversion::toFloat(*node), *node, "Single") : 0.0f;
}

bool JSONObject::getBool(std::string_view key) const {
    const json::Node* node = value(key);
    return node ? json_conversion::orThrow(json_conversion::toBool(*node), *node, "Boolean") : false;
}

void JSONObject::setNode(std::string_view key, json::NodePtr node) {
    // Writes into the shared node, so every JSONObject holding it sees the change.
    root_->asObject()->set(key, std::move(node));
}

void JSONObject::setText(std::string_view key, std::optional<std::string_view> val) {
    // An empty pointer keeps the key with JSON null: Keys() still lists it, but hasKey() is false.
    setNode(key, val ? json::Node::makeString(std::string(*val)) : nullptr);
}

void JSONObject::set(std::string_view key, std::string_view val) {
    setText(key, val);
}

void JSONObject::set(std::string_view key, const std::string& val) {
    setText(key, val);
}

// Without this overload a string literal would pick set(key, bool), because pointer to bool is a
// standard conversion and outranks the conversion to string_view.
void JSONObject::set(std::string_view key, const char* val) {
    setText(key, val ? std::optional<std::string_view>(val) : std::nullopt);
}

void JSONObject::set(std::string_view key, const std::optional<std::string>& val) {
    setText(key, val);
}

void JSONObject::set(std::string_view key, std::int32_t val) {
    setNode(key, json::Node::makeNumber(json::Number::fromInt(val)));
}

void JSONObject::set(std::string_view key, std::int64_t val) {
    setNode(key, json::Node::makeNumber(json::Number::fromInt(val)));
}

void JSONObject::set(std::string_view key, float val) {
    setNode(key, json::Node::makeNumber(json::Number::fromFloat(val)));
}

void JSONObject::set(std::string_view key, bool val) {
    setNode(key, json::Node::makeBool(val));
}

void JSONObject::set(std::string_view key, const JSONObject& obj) {
    setNode(key, obj.root());
}

void JSONObject::set(std::string_view key, const JSONArray& obj) {
    setNode(key, obj.root());
}

std::string JSONObject::ToString() const {
    return json::print(root_);
}

}  // namespace bw
