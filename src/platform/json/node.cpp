#include "platform/json/node.h"

namespace bw::json {

std::ptrdiff_t Object::position(std::string_view key) const {
    if (index_) {
        const auto found = index_->find(key);
        return found == index_->end() ? -1 : static_cast<std::ptrdiff_t>(found->second);
    }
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
    if (const auto at = position(key); at >= 0) {
        members_[static_cast<std::size_t>(at)].value = std::move(value);
        return;
    }
    members_.push_back(Member{std::string(key), std::move(value)});
    if (index_) {
        index_->emplace(members_.back().key, members_.size() - 1);
    } else if (members_.size() > kIndexThreshold) {
        index_ = std::make_unique<Index>();
        index_->reserve(members_.size() * 2);
        for (std::size_t i = 0; i < members_.size(); ++i) index_->emplace(members_[i].key, i);
    }
}

NodePtr Node::makeObject() {
    return std::make_shared<Node>(Object{});
}
NodePtr Node::makeArray() {
    return std::make_shared<Node>(Array{});
}
NodePtr Node::makeString(std::string value) {
    return std::make_shared<Node>(std::move(value));
}
NodePtr Node::makeNumber(Number value) {
    return std::make_shared<Node>(value);
}
NodePtr Node::makeBool(bool value) {
    return std::make_shared<Node>(value);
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
