/*
 * Views a node as an object or array after checking its kind, so a mismatch gives no value.
 */
#include "core/json/json_type.h"

namespace bw {

std::optional<JSONObject> JSONType::toObject() const {
    return toObject(node_);
}

std::optional<JSONArray> JSONType::toArray() const {
    return toArray(node_);
}

std::optional<JSONObject> JSONType::toObject(const json::NodePtr& node) {
    // Must precede the wrapping, because JSONObject's constructor throws std::invalid_argument for
    // these nodes.
    if (!node || !node->asObject()) return std::nullopt;
    return JSONObject(node);
}

std::optional<JSONArray> JSONType::toArray(const json::NodePtr& node) {
    if (!node || !node->asArray()) return std::nullopt;
    return JSONArray(node);
}

JSONType JSONType::createEmptyObject() {
    return JSONType(json::Node::makeObject());
}

}  // namespace bw
