#pragma once

#include <functional>
#include <vector>

#include "board_scene/item_info/merge_info_blocks.h"
#include "board_scene/item_info/merge_item_info_widget.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/table.h"
#include "shell/popups/pop_up.h"

namespace bw {

namespace engine {
class SceneManager;
}

// One block of the item info pop-up: a title over a grid of item widgets.
class MergeInfoBlock : public engine::Component {
public:
    // Where the item widgets are created and laid out; its column count decides the rows.
    engine::Ref<ui::Table> table;
    engine::Ref<ui::Label> titleLabel;
    MergeInfoBlockType blockType = MergeInfoBlockType::ThisElement;

    MergeInfoBlockType mergeInfoBlockType() const { return blockType; }
    // Fills the block; false (and the block hidden) when nothing is to be shown.
    bool initBlock(const std::vector<MergeItemPtr>& items, const MergeItem& selectedItem);
    bool isLastIndex(int index) const;
    const std::vector<engine::Ref<MergeItemInfoWidget>>& widgets() const { return widgets_; }

private:
    std::string title(const MergeItem& selectedItem) const;

    std::vector<engine::Ref<MergeItemInfoWidget>> widgets_;
};

// Where an item stands among the items: its chain, the producers it comes from and what it produces; items
// the player does not know yet are hidden or grey silhouettes.
class MergeInfoPopUp : public PopUp {
public:
    static constexpr const char* POP_UP_NAME = "MergeInfoPopUp";

    std::vector<engine::Ref<MergeInfoBlock>> blocks;
    engine::Ref<ui::ScrollView> scrollView;
    engine::Ref<ui::Table> mainTable;
    MergeItemPtr curItem;
    MergeInfoBlocks::BlockStatuses blockStatusesDict{};
    // Called when the pop-up's object is destroyed, whether it was hidden or not.
    std::function<void(const MergeInfoPopUp&)> onDestroyed;

    static void createPopUp(GameScene* parent, MergeItemPtr item, Callback<MergeInfoPopUp> callback);
    static void registerScene(engine::SceneManager& scenes);

    void init();
    void initPossibilityToShowBlock();
    void initBlocks();
    std::vector<MergeItemPtr> getCorrectListForBlock(MergeInfoBlockType type) const;
    MergeInfoBlock* block(MergeInfoBlockType type) const;

protected:
    void onDestroy() override;
};

}  // namespace bw
