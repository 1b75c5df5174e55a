/*
 * Fills an opened item info pop-up for one item. createPopUp stores the item before init(), which
 * first works out which blocks are wanted and then has each wanted block build its widgets from
 * its own item list. Both steps look up the item's dependency record, and without a record every
 * block is hidden. A wanted block can still hide itself when its list yields nothing to display,
 * so the main table is laid out only after the blocks are done.
 */
#include "board_scene/item_info/merge_info_pop_up.h"

#include <utility>
#include "board_scene/item_info/scroll_layout.h"
#include "core/translation/translation.h"
#include "game/board/model/merge_items_catalogue.h"
#include "shell/ui_kit/ui_kit_extensions.h"

#include "platform/engine/game_object.h"
#include "platform/ui/panel.h"

namespace bw {

namespace {

// Gives null without an item or a discoveries manager; the callers treat null as a record with no
// blocks and no items.
MergeItemDependencyPtr dependencyOf(const MergeItemPtr& item) {
    if (!item || !DiscoveriesManager::hasInstance()) return nullptr;
    return DiscoveriesManager::Instance().getItemDependency(item);
}

KnownItemState knownState(const MergeItem& item) {
    return DiscoveriesManager::hasInstance() ? DiscoveriesManager::Instance().getKnownState(item)
                                             : KnownItemState::NotKnown;
}

}  // namespace

bool MergeInfoBlock::isLastIndex(int index) const {
    // A missing table counts as 0 columns, for which no index ends a row.
    return MergeInfoBlocks::isLastIndex(index, table ? table->columns() : 0);
}

std::string MergeInfoBlock::title(const MergeItem& selectedItem) const {
    switch (blockType) {
        case MergeInfoBlockType::ThisElement: {
            const MergeItemGroupPtr group = MergeItemsCatalogue::isInstalled()
                                                ? MergeItemsCatalogue::current().getGroup(selectedItem.groupId)
                                                : nullptr;
            // When the group isn't found, the group id is translated in place of a display name.
            return Translation::_(group ? group->displayName : selectedItem.groupId);
        }
        case MergeInfoBlockType::CreatedFrom:
            return Translation::_("Created from");
        case MergeInfoBlockType::ProduceBlock:
            return Translation::_("Produces");
    }
    return {};
}

bool MergeInfoBlock::initBlock(const std::vector<MergeItemPtr>& items, const MergeItem& selectedItem) {
    ui::Table* grid = table.get();
    // A missing table is passed on as 0 columns and then hides the block just as an empty list
    // does.
    const std::vector<MergeItemInfoDisplayConfig> configs =
        MergeInfoBlocks::widgetConfigs(blockType, items, selectedItem, grid ? grid->columns() : 0, knownState);
    gameObject().setActive(!configs.empty() && grid != nullptr);
    if (configs.empty() || grid == nullptr) return false;
    for (const MergeItemInfoDisplayConfig& config : configs) {
        // Numbered by the widgets kept so far, so the first one in a block gets index 0.
        MergeItemInfoWidget& widget =
            MergeItemInfoWidget::create(grid->gameObject(), static_cast<int>(widgets_.size()));
        widget.init(config);
        widgets_.emplace_back(&widget);
    }
    if (ui::Label* label = titleLabel.get()) label->setText(title(selectedItem));
    // Has to follow the loop, so that the grid places all the new widgets.
    grid->reposition();
    return true;
}

void MergeInfoPopUp::createPopUp(GameScene* parent, MergeItemPtr item, Callback<MergeInfoPopUp> callback) {
    openPopUp<MergeInfoPopUp>(parent, POP_UP_NAME,
                              [item = std::move(item), callback = std::move(callback)](MergeInfoPopUp* popUp) {
                                  if (popUp != nullptr) {
                                      // init() returns at once without curItem, so it is set
                                      // first. The lambda isn't mutable, which makes its captured
                                      // item const: it is copied here, not moved.
                                      popUp->curItem = item;
                                      popUp->init();
                                  }
                                  // The caller is told even when no pop-up came, and then receives
                                  // null.
                                  if (callback) callback(popUp);
                              });
}

void MergeInfoPopUp::init() {
    if (!curItem) return;
    setTitle(Translation::_(curItem->displayName));
    // One above the pop-up's own depth, so that the scrolled content is drawn over the frame.
    if (ui::ScrollView* scroll = scrollView.get()) scroll->panel().setDepth(myDepth() + 1);
    initPossibilityToShowBlock();
    initBlocks();
    if (ui::Table* table = mainTable.get()) table->reposition();
    if (ui::ScrollView* scroll = scrollView.get()) {
        UiKitExtensions::addDragScrollViewColliders(*scroll);
        scroll->resetPosition();
    }
    startRoutine(ScrollLayout::resetAfterOpening(mainTable, scrollView));
}

void MergeInfoPopUp::initPossibilityToShowBlock() {
    // Cleared first: without a record all flags stay false.
    blockStatusesDict = {};
    const MergeItemDependencyPtr dependency = dependencyOf(curItem);
    if (dependency) blockStatusesDict = MergeInfoBlocks::possibleBlocks(*dependency, *curItem);
}

void MergeInfoPopUp::initBlocks() {
    for (const engine::Ref<MergeInfoBlock>& shown : blocks) {
        MergeInfoBlock* block = shown.get();
        if (block == nullptr) continue;
        const MergeInfoBlockType type = block->mergeInfoBlockType();
        // The flags are indexed by the enum's value: CreatedFrom reads slot 1.
        if (!blockStatusesDict[static_cast<std::size_t>(type)]) {
            block->gameObject().setActive(false);
            continue;
        }
        block->gameObject().setActive(true);
        // This may switch the block off again; the result can be ignored because the block's
        // active flag already reflects it.
        block->initBlock(getCorrectListForBlock(type), *curItem);
    }
}

std::vector<MergeItemPtr> MergeInfoPopUp::getCorrectListForBlock(MergeInfoBlockType type) const {
    const MergeItemDependencyPtr dependency = dependencyOf(curItem);
    return dependency ? MergeInfoBlocks::itemsFor(type, *dependency) : std::vector<MergeItemPtr>{};
}

MergeInfoBlock* MergeInfoPopUp::block(MergeInfoBlockType type) const {
    for (const engine::Ref<MergeInfoBlock>& shown : blocks) {
        if (shown && shown->mergeInfoBlockType() == type) return shown.get();
    }
    return nullptr;
}

void MergeInfoPopUp::onDestroy() {
    PopUp::onDestroy();
    // The handler is moved out before it is called, so it runs at most once and may assign
    // onDestroyed without destroying the function being run.
    if (onDestroyed) std::exchange(onDestroyed, nullptr)(*this);
}

}  // namespace bw
