#pragma once

#include <cstdint>
#include <vector>

#include "board_scene/inventory/inventory_cell.h"
#include "core/callbacks/signals.h"
#include "core/subjects/root_subject_context.h"
#include "game/board/tables/i_merge_inventory_controller.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"
#include "platform/render/geometry.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/table.h"
#include "shell/popups/pop_up.h"
#include "shell/widgets/gg_button.h"

namespace bw {

namespace engine {
class SceneManager;
}

class MergeGameRunner;
class MergeMechanics;

// The board's inventory: its slots with the stored items (a tap puts one back on the board) and the tile that
// sells the next slot.
class InventoryPopUp : public PopUp {
public:
    static constexpr const char* POP_UP_NAME = "InventoryPopUp";
    static constexpr const char* kNoSpaceText = "There is no space on the table.";
    static constexpr const char* kMaximumText = "Your inventory size reached maximum capacity.";
    static constexpr float kFlyScale = 0.5f;

    // What the board scene hands over; none of it owned.
    struct InventoryParams {
        MergeMechanics* mergeMechanics = nullptr;
        // Where a taken-out item flies: the board's pending content.
        engine::Ref<engine::GameObject> flyBackDestination;
        MergeGameRunner* runner = nullptr;
    };

    engine::Ref<ui::Panel> scrollViewPanel;
    engine::Ref<ui::Panel> animationPanel;
    engine::Ref<ui::ScrollView> scrollView;
    engine::Ref<ui::Table> cellGrid;
    engine::Ref<engine::GameObject> buyNewSlot;
    engine::Ref<GGButton> buyNewSlotButton;
    engine::Ref<ui::Label> buyNewSlotPrice;
    // The scroll area's clip rectangle once the buy tile is gone.
    render::Vec2 fullScrollViewCenter;
    render::Vec2 fullScrollViewSize;
    engine::Ref<RootSubjectContext> context;
    SignalVoid signalOnBuyoutClick;

    static void createPopUp(GameScene* scene, InventoryParams params, Callback<InventoryPopUp> callback);
    static void registerScene(engine::SceneManager& scenes);

    void init();
    void setCapacity(std::int32_t capacity);
    void displayNewItems(const MergeContentList& items);
    InventoryCell& createNewCell(int id);
    void onSlotClick(InventoryCell& cell);
    void onBuySlotClick() { signalOnBuyoutClick.invoke(); }
    void showFlyAnimation(InventoryCell& cell, const MergeCellContent& content);
    void startInventoryTutorial();
    void reposition();

    const std::vector<engine::Ref<InventoryCell>>& cells() const { return cells_; }
    IMergeInventoryController* inventoryController() const { return inventoryController_; }
    const InventoryParams& inventoryParams() const { return inventoryParams_; }

protected:
    // The lesson's half in the pop-up starts once the frame has moved in.
    void onPopUpFullyVisible() override { startInventoryTutorial(); }

private:
    // Whether the board the pop-up shows still runs.
    bool boardAlive() const;

    IMergeInventoryController* inventoryController_ = nullptr;
    InventoryParams inventoryParams_;
    std::weak_ptr<const bool> runnerAlive_;
    std::vector<engine::Ref<InventoryCell>> cells_;
};

}  // namespace bw
