#include "platform/json/node.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace bw::json {

// Member positions by key hash, with open addressing. The keys stay in the members, so the index holds no copy
// of them and survives the members moving.
class Object::KeyIndex {
public:
    explicit KeyIndex(std::span<const Member> members) { rebuild(members); }

    std::ptrdiff_t find(std::span<const Member> members, std::string_view key) const {
        for (std::size_t slot = hash(key) & mask();; slot = (slot + 1) & mask()) {
            const std::uint32_t entry = slots_[slot];
            if (entry == kFree) return -1;
            if (members[entry - 1].key == key) return static_cast<std::ptrdiff_t>(entry - 1);
        }
    }

    // Takes in the last member, which is new.
    void addLast(std::span<const Member> members) {
        if (members.size() * 2 > slots_.size()) {
            rebuild(members);
        } else {
            insert(members.back().key, members.size() - 1);
        }
    }

private:
    static constexpr std::uint32_t kFree = 0;

    static std::size_t hash(std::string_view key) { return std::hash<std::string_view>{}(key); }
    std::size_t mask() const { return slots_.size() - 1; }

    void rebuild(std::span<const Member> members) {
        slots_.assign(std::bit_ceil(members.size() * 4), kFree);
        for (std::size_t i = 0; i < members.size(); ++i) insert(members[i].key, i);
    }
    void insert(std::string_view key, std::size_t position) {
        std::size_t slot = hash(key) & mask();
        while (slots_[slot] != kFree) slot = (slot + 1) & mask();
        slots_[slot] = static_cast<std::uint32_t>(position + 1);
    }

    // A member's position + 1, or kFree.
    std::vector<std::uint32_t> slots_;
};

Object::Object() = default;
Object::Object(PoolAllocator<Member> allocator) : members_(allocator) {}

namespace {
bool hasRepeatedKey(std::span<const Object::Entry> entries) {
    for (std::size_t i = 1; i < entries.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (entries[j].key == entries[i].key) return true;
        }
    }
    return false;
}
}  // namespace

Object::Object(PoolAllocator<Member> allocator, std::span<Entry> entries) : members_(allocator) {
    members_.reserve(entries.size());
    if (entries.size() > kIndexThreshold || hasRepeatedKey(entries)) {
        for (Entry& entry : entries) set(Text::borrowed(entry.key), std::move(entry.value));
        return;
    }
    for (Entry& entry : entries) members_.push_back(Member{Text::borrowed(entry.key), std::move(entry.value)});
}
Object::Object(Object&&) noexcept = default;
Object& Object::operator=(Object&&) noexcept = default;
Object::~Object() = default;

std::ptrdiff_t Object::position(std::string_view key) const {
    if (index_) return index_->find(members_, key);
    for (std::size_t i = 0; i < members_.size(); ++i) {
        if (members_[i].key == key) return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
}

const NodePtr* Object::find(std::string_view key) const {
    const auto at = position(key);
    return at < 0 ? nullptr : &members_[static_cast<std::size_t>(at)].value;
}

void Object::reserve(std::size_t count) {
    members_.reserve(count);
}

void Object::set(std::string_view key, NodePtr value) {
    if (!replace(key, value)) append(Text(key), std::move(value));
}

void Object::set(Text key, NodePtr value) {
    if (!replace(key, value)) append(std::move(key), std::move(value));
}

bool Object::replace(std::string_view key, NodePtr& value) {
    const auto at = position(key);
    if (at < 0) return false;
    members_[static_cast<std::size_t>(at)].value = std::move(value);
    return true;
}

void Object::append(Text key, NodePtr value) {
    members_.push_back(Member{std::move(key), std::move(value)});
    if (index_) {
        index_->addLast(members_);
    } else if (members_.size() > kIndexThreshold) {
        index_ = std::make_unique<KeyIndex>(members_);
    }
}

template <class T>
NodePtr Node::makeOnHeap(T value) {
    return NodePtr(new HoldingNode<T>(std::move(value)));
}

NodePtr Node::makeObject() {
    return makeOnHeap(Object{});
}
NodePtr Node::makeArray() {
    return makeOnHeap(Array{});
}
NodePtr Node::makeString(std::string_view value) {
    return makeOnHeap(Text(value));
}
NodePtr Node::makeNumber(Number value) {
    return makeOnHeap(value);
}
NodePtr Node::makeBool(bool value) {
    return makeOnHeap(value);
}

void Node::releaseLast(Node* node) noexcept {
    if (!node->holdsNodes()) {
        dispose(node);
        return;
    }
    // A document released from its root hands its blocks back to its pool in one count.
    NodePool::ReleaseScope scope(node->pool_);
    std::vector<Node*> containers;
    for (;;) {
        node->dropNested(containers);
        dispose(node);
        if (containers.empty()) return;
        node = containers.back();
        containers.pop_back();
    }
}

void Node::dropNested(std::vector<Node*>& containers) noexcept {
    const auto drop = [&containers](NodePtr& pointer) {
        Node* child = std::exchange(pointer.node_, nullptr);
        if (!child || !dropReference(child)) return;
        // Texts, numbers and booleans hold nothing, so releasing them at once cannot recurse.
        if (child->holdsNodes()) {
            containers.push_back(child);
        } else {
            dispose(child);
        }
    };
    if (auto* object = asObject()) {
        for (auto& member : object->members_) drop(member.value);
    } else if (auto* array = asArray()) {
        for (auto& element : *array) drop(element);
    }
}

namespace {
template <class T>
void disposeHolding(Node* node, NodePool* pool) {
    auto* holding = static_cast<HoldingNode<T>*>(node);
    if (!pool) {
        delete holding;
        return;
    }
    holding->~HoldingNode<T>();
    pool->deallocate();
}
}  // namespace

void Node::dispose(Node* node) noexcept {
    NodePool* pool = node->pool_;
    switch (node->kind_) {
        case NodeKind::Object:
            return disposeHolding<Object>(node, pool);
        case NodeKind::Array:
            return disposeHolding<Array>(node, pool);
        case NodeKind::String:
            return disposeHolding<Text>(node, pool);
        case NodeKind::Number:
            return disposeHolding<Number>(node, pool);
        case NodeKind::Bool:
            return disposeHolding<bool>(node, pool);
    }
}

}  // namespace bw::json
