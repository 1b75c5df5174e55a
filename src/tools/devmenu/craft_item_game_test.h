#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/board/model/merge_item_quantity.h"
#include "platform/debug_gui/game_test_widget.h"

namespace bw {

// "Craft Item": puts any item of the catalogue at the front of a board's pending content.
class CraftItemGameTest final : public debug_gui::GameTestWidget {
public:
    static constexpr int kDevicePriority = 80;
    static constexpr int kEditorPriority = 80;

    std::string getName() const override { return "Craft Item"; }
    // Playing, once the game is ready.
    bool isActive() const override;
    void drawWidget() override;

    // The item of the group and level, one of it; none when the catalogue has no such item.
    static std::optional<std::vector<MergeItemQuantity>> getItem(const std::string& groupId, int level);

private:
    void fillItemsDictionary();
    void addToTable() const;

    std::optional<std::map<std::string, std::vector<std::string>>> groupsLevelsPairs_;
    std::string groupId_;
    std::vector<std::string> items_;
    std::string itemLevel_;
    std::string tableId_;
};

}  // namespace bw
