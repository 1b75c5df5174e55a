#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bw::debug_gui {

// One entry of a tree drop-down: an inner node (value -1) or an option with its index.
struct DropdownNode {
    std::string name;
    int value = -1;
    std::vector<std::unique_ptr<DropdownNode>> children;

    DropdownNode& getOrAddNode(const std::string& childName);
};

// The options split at "/" into a tree, and the open path through it: one column per node, the head first.
class DropdownTree {
public:
    explicit DropdownTree(const std::vector<std::string>& options);

    const std::vector<DropdownNode*>& selections() const { return selections_; }
    // The child at `childIndex` of the column at `column` (0 = the head's) was pressed: an inner node opens the
    // next column in place of the ones after; an option answers its index.
    std::optional<int> press(std::size_t column, std::size_t childIndex);

private:
    DropdownNode treeHead_{"HEAD"};
    std::vector<DropdownNode*> selections_;
};

// What one drop-down remembers between passes.
struct DropDownState {
    int selectedIndex = -1;
    bool isNewValue = false;
    bool isWindowOpened = false;

    // The index the drop-down answers in a pass given `selectedIndex`: the given one while open or before any
    // choice (then also stored), the chosen one after a choice.
    int answer(int givenIndex);
    void choose(int index);
};

}  // namespace bw::debug_gui
