/*
 * Turns slash-separated option names into a tree and tracks which branch is open, along with the
 * choice a drop-down remembers.
 */
#include "platform/debug_gui/dropdown_tree.h"

#include "platform/engine/log.h"

namespace bw::debug_gui {

DropdownNode& DropdownNode::getOrAddNode(const std::string& childName) {
    for (const auto& child : children) {
        // Options with a common prefix share its node.
        if (child->name == childName) return *child;
    }
    children.push_back(std::make_unique<DropdownNode>(DropdownNode{childName}));
    return *children.back();
}

DropdownTree::DropdownTree(const std::vector<std::string>& options) {
    for (std::size_t i = 0; i < options.size(); ++i) {
        DropdownNode* node = &treeHead_;
        std::size_t start = 0;
        while (true) {
            const std::size_t slash = options[i].find('/', start);
            // In the last part slash is npos, and the oversized count makes substr take the rest.
            // Options "A/B", "A/C" and "D" give A with children B (0) and C (1), then D (2).
            node = &node->getOrAddNode(options[i].substr(start, slash - start));
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        node->value = static_cast<int>(i);
    }
    // selections_ points into this object, so the tree must stay where it was built.
    selections_.push_back(&treeHead_);
}

std::optional<int> DropdownTree::press(std::size_t column, std::size_t childIndex) {
    if (column >= selections_.size() || childIndex >= selections_[column]->children.size()) return std::nullopt;
    DropdownNode* node = selections_[column]->children[childIndex].get();
    if (node->value >= 0) {
        engine::Log::log("End node is selected!");
        return node->value;
    }
    // With columns head, A, B open, a press in column 0 keeps only the head before adding the new
    // node.
    selections_.resize(column + 1);
    selections_.push_back(node);
    return std::nullopt;
}

int DropDownState::answer(int givenIndex) {
    if (isWindowOpened) return givenIndex;
    // After choose(4), a pass given 1 answers 4.
    if (isNewValue) return selectedIndex;
    selectedIndex = givenIndex;
    return givenIndex;
}

void DropDownState::choose(int index) {
    selectedIndex = index;
    isNewValue = true;
    isWindowOpened = false;
}

}  // namespace bw::debug_gui
