#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/json/node_pool.h"
#include "platform/json/number.h"
#include "platform/json/text.h"

namespace bw::json {

class Node;
// Nodes are shared: nesting a node under another keeps the very node, never a copy.
// An empty pointer is JSON null.
using NodePtr = std::shared_ptr<Node>;

// The members of an object node, in insertion order.
class Object {
public:
    struct Member {
        Text key;
        NodePtr value;
    };

    Object();
    // An object whose members are kept by the given allocator (a parsed document's pool).
    explicit Object(PoolAllocator<Member> allocator);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    Object(Object&&) noexcept;
    Object& operator=(Object&&) noexcept;
    ~Object();

    // The member's value slot, or nullptr when the key is missing (a present key may hold JSON null).
    const NodePtr* find(std::string_view key) const;
    // Replaces the value of an existing key in place; a new key goes to the end.
    void set(std::string_view key, NodePtr value);
    // As set, keeping the given key itself when it is new.
    void set(Text key, NodePtr value);
    void reserve(std::size_t count);

    std::span<const Member> members() const { return members_; }
    std::size_t size() const { return members_.size(); }

private:
    friend class Node;
    class KeyIndex;
    // Small objects are searched linearly; larger ones keep a key index.
    static constexpr std::size_t kIndexThreshold = 16;

    std::ptrdiff_t position(std::string_view key) const;
    // Gives the value to an existing key; false when the key is new.
    bool replace(std::string_view key, NodePtr& value);
    void append(Text key, NodePtr value);

    std::vector<Member, PoolAllocator<Member>> members_;
    std::unique_ptr<KeyIndex> index_;
};

// The elements of an array node; a parsed document's arrays keep them in its pool.
using Array = std::vector<NodePtr, PoolAllocator<NodePtr>>;

enum class NodeKind { Object, Array, String, Number, Bool };

// One JSON value: object, array, text, number or boolean.
class Node {
public:
    static NodePtr makeObject();
    static NodePtr makeArray();
    static NodePtr makeString(std::string_view value);
    static NodePtr makeNumber(Number value);
    static NodePtr makeBool(bool value);

    explicit Node(Object value) : value_(std::move(value)) {}
    explicit Node(Array value) : value_(std::move(value)) {}
    explicit Node(Text value) : value_(std::move(value)) {}
    explicit Node(Number value) : value_(value) {}
    explicit Node(bool value) : value_(value) {}
    // Any other argument (a character pointer, an int) would silently turn into a boolean.
    template <class T>
    explicit Node(T) = delete;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    // Releases nested nodes without recursion, so any depth of nesting is safe.
    ~Node();

    NodeKind kind() const { return static_cast<NodeKind>(value_.index()); }

    // The value of the given kind, or nullptr when the node is of another kind.
    Object* asObject() { return std::get_if<Object>(&value_); }
    const Object* asObject() const { return std::get_if<Object>(&value_); }
    Array* asArray() { return std::get_if<Array>(&value_); }
    const Array* asArray() const { return std::get_if<Array>(&value_); }
    std::optional<std::string_view> asString() const;
    const Number* asNumber() const { return std::get_if<Number>(&value_); }
    const bool* asBool() const { return std::get_if<bool>(&value_); }

private:
    void moveNestedContainersTo(std::vector<NodePtr>& out);

    std::variant<Object, Array, Text, Number, bool> value_;
};

}  // namespace bw::json
