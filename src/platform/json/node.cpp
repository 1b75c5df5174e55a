#include "platform/json/node.h"

#include <bit>
#include <cstdint>
#include <functional>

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

NodePtr Node::makeObject() {
    return std::make_shared<Node>(Object{});
}
NodePtr Node::makeArray() {
    return std::make_shared<Node>(Array{});
}
NodePtr Node::makeString(std::string_view value) {
    return std::make_shared<Node>(Text(value));
}
NodePtr Node::makeNumber(Number value) {
    return std::make_shared<Node>(value);
}
NodePtr Node::makeBool(bool value) {
    return std::make_shared<Node>(value);
}

std::optional<std::string_view> Node::asString() const {
    if (const auto* text = std::get_if<Text>(&value_)) return text->view();
    return std::nullopt;
}

namespace {
// The nodes waiting to be released by the outermost node destructor running on this thread.
thread_local std::vector<NodePtr>* releasing = nullptr;
}  // namespace

Node::~Node() {
    // Texts, numbers and booleans hold no nodes.
    if (kind() != NodeKind::Object && kind() != NodeKind::Array) return;
    if (releasing) {
        // A nested release: the outer destructor's loop takes the nested containers over.
        moveNestedContainersTo(*releasing);
        return;
    }
    std::vector<NodePtr> pending;
    releasing = &pending;
    moveNestedContainersTo(pending);
    while (!pending.empty()) {
        // Dropping the last owner of a container runs its destructor, which hands its own containers to the loop;
        // a node still held elsewhere keeps its subtree.
        NodePtr node = std::move(pending.back());
        pending.pop_back();
        node.reset();
    }
    releasing = nullptr;
}

void Node::moveNestedContainersTo(std::vector<NodePtr>& out) {
    // Texts, numbers and booleans hold nothing, so releasing them in place cannot recurse.
    const auto take = [&out](NodePtr& child) {
        if (child && (child->asObject() || child->asArray())) out.push_back(std::move(child));
    };
    if (auto* object = asObject()) {
        for (auto& member : object->members_) take(member.value);
    } else if (auto* array = asArray()) {
        for (auto& element : *array) take(element);
    }
}

}  // namespace bw::json
