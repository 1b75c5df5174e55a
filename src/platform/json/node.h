#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/json/node_pool.h"
#include "platform/json/number.h"
#include "platform/json/text.h"

namespace bw::json {

class Node;

// A counted reference to a node. Nodes are shared: nesting a node under another keeps the very node, never a
// copy. An empty pointer is JSON null. Copies on several threads are safe, as for std::shared_ptr.
class NodePtr {
public:
    constexpr NodePtr() noexcept = default;
    constexpr NodePtr(std::nullptr_t) noexcept {}
    NodePtr(const NodePtr& other) noexcept;
    NodePtr(NodePtr&& other) noexcept : node_(std::exchange(other.node_, nullptr)) {}
    NodePtr& operator=(const NodePtr& other) noexcept {
        NodePtr(other).swap(*this);
        return *this;
    }
    NodePtr& operator=(NodePtr&& other) noexcept {
        NodePtr(std::move(other)).swap(*this);
        return *this;
    }
    ~NodePtr();

    Node* get() const noexcept { return node_; }
    Node& operator*() const noexcept { return *node_; }
    Node* operator->() const noexcept { return node_; }
    explicit operator bool() const noexcept { return node_ != nullptr; }
    void reset() noexcept { NodePtr().swap(*this); }
    void swap(NodePtr& other) noexcept { std::swap(node_, other.node_); }
    // How many pointers share the node; 0 for null.
    long useCount() const noexcept;

    friend bool operator==(const NodePtr& a, const NodePtr& b) noexcept { return a.node_ == b.node_; }
    friend bool operator==(const NodePtr& a, std::nullptr_t) noexcept { return a.node_ == nullptr; }

private:
    friend class Node;
    // Takes over the node's first reference.
    explicit NodePtr(Node* node) noexcept : node_(node) {}

    Node* node_ = nullptr;
};

// The members of an object node, in insertion order.
class Object {
public:
    struct Member {
        Text key;
        NodePtr value;
    };

    // A member as a reader gathers it: a key whose characters outlive the object, and its value.
    struct Entry {
        std::string_view key;
        NodePtr value;
    };

    Object();
    // An object whose members are kept by the given allocator (a parsed document's pool).
    explicit Object(PoolAllocator<Member> allocator);
    // An object of the entries' keys (borrowed) and values, in their order. A key given twice keeps its first
    // place and takes the later value.
    Object(PoolAllocator<Member> allocator, std::span<Entry> entries);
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

enum class NodeKind : std::uint8_t { Object, Array, String, Number, Bool };

template <class T>
class HoldingNode;

// One JSON value: object, array, text, number or boolean. Each kind of node is only as large as its value.
class Node {
public:
    static NodePtr makeObject();
    static NodePtr makeArray();
    static NodePtr makeString(std::string_view value);
    static NodePtr makeNumber(Number value);
    static NodePtr makeBool(bool value);
    // A node kept in the pool of the document being built, which lasts while any of its nodes does.
    template <class T>
    static NodePtr makeInPool(NodePool& pool, T&& value);

    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    NodeKind kind() const { return kind_; }

    // The value of the given kind, or nullptr when the node is of another kind.
    Object* asObject();
    const Object* asObject() const;
    Array* asArray();
    const Array* asArray() const;
    std::optional<std::string_view> asString() const;
    const Number* asNumber() const;
    const bool* asBool() const;

protected:
    explicit Node(NodeKind kind) noexcept : kind_(kind) {}
    ~Node() = default;

private:
    friend class NodePtr;

    template <class T>
    static NodePtr makeOnHeap(T value);
    template <class T>
    T* held(NodeKind kind);
    template <class T>
    const T* held(NodeKind kind) const;

    void retain() const noexcept { references_.fetch_add(1, std::memory_order_relaxed); }
    // Drops one reference; true when it was the last.
    static bool dropReference(const Node* node) noexcept {
        // The only reference cannot be copied meanwhile, so it needs no atomic update.
        return node->references_.load(std::memory_order_acquire) == 1 ||
               node->references_.fetch_sub(1, std::memory_order_acq_rel) == 1;
    }
    static void release(Node* node) noexcept {
        if (dropReference(node)) releaseLast(node);
    }
    // Releases the node and every nested node no longer referenced, without recursion, so any depth of
    // nesting is safe.
    static void releaseLast(Node* node) noexcept;
    bool holdsNodes() const { return kind_ == NodeKind::Object || kind_ == NodeKind::Array; }
    // Takes the nested pointers out; those that held the last reference are released or handed to the list.
    void dropNested(std::vector<Node*>& containers) noexcept;
    static void dispose(Node* node) noexcept;

    // The pool the node lives in; nullptr for a node of its own on the heap.
    NodePool* pool_ = nullptr;
    mutable std::atomic<std::uint32_t> references_{1};
    const NodeKind kind_;
};

// The node of one kind of value: an object, array, text, number or boolean.
template <class T>
class HoldingNode final : public Node {
public:
    static constexpr NodeKind kKind = std::is_same_v<T, Object>   ? NodeKind::Object
                                      : std::is_same_v<T, Array>  ? NodeKind::Array
                                      : std::is_same_v<T, Text>   ? NodeKind::String
                                      : std::is_same_v<T, Number> ? NodeKind::Number
                                                                  : NodeKind::Bool;
    static_assert(kKind != NodeKind::Bool || std::is_same_v<T, bool>, "no node holds this type");

    explicit HoldingNode(T held) : Node(kKind), value(std::move(held)) {}

    T value;
};

template <class T>
NodePtr Node::makeInPool(NodePool& pool, T&& value) {
    using Held = HoldingNode<std::remove_cvref_t<T>>;
    auto* node = new (pool.allocate(sizeof(Held))) Held(std::forward<T>(value));
    node->pool_ = &pool;
    return NodePtr(node);
}

// The node's value when it is of the given kind, else nullptr.
template <class T>
T* Node::held(NodeKind kind) {
    return kind_ == kind ? &static_cast<HoldingNode<T>*>(this)->value : nullptr;
}
template <class T>
const T* Node::held(NodeKind kind) const {
    return kind_ == kind ? &static_cast<const HoldingNode<T>*>(this)->value : nullptr;
}

inline Object* Node::asObject() {
    return held<Object>(NodeKind::Object);
}
inline const Object* Node::asObject() const {
    return held<Object>(NodeKind::Object);
}
inline Array* Node::asArray() {
    return held<Array>(NodeKind::Array);
}
inline const Array* Node::asArray() const {
    return held<Array>(NodeKind::Array);
}
inline std::optional<std::string_view> Node::asString() const {
    if (const Text* text = held<Text>(NodeKind::String)) return text->view();
    return std::nullopt;
}
inline const Number* Node::asNumber() const {
    return held<Number>(NodeKind::Number);
}
inline const bool* Node::asBool() const {
    return held<bool>(NodeKind::Bool);
}

inline NodePtr::NodePtr(const NodePtr& other) noexcept : node_(other.node_) {
    if (node_) node_->retain();
}

inline NodePtr::~NodePtr() {
    if (node_) Node::release(node_);
}

inline long NodePtr::useCount() const noexcept {
    return node_ ? static_cast<long>(node_->references_.load(std::memory_order_relaxed)) : 0;
}

}  // namespace bw::json
