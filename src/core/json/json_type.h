#pragma once

#include <optional>

#include "core/json/json_object.h"

namespace bw {

// An untyped value: the node under a key, of any kind.
class JSONType {
public:
    explicit JSONType(json::NodePtr node) : node_(std::move(node)) {}

    // The object or array view of the node, sharing it; no value when the node is of another kind or absent.
    std::optional<JSONObject> toObject() const;
    std::optional<JSONArray> toArray() const;
    static std::optional<JSONObject> toObject(const json::NodePtr& node);
    static std::optional<JSONArray> toArray(const json::NodePtr& node);

    static JSONType createEmptyObject();

    const json::NodePtr& node() const { return node_; }

private:
    json::NodePtr node_;
};

}  // namespace bw
