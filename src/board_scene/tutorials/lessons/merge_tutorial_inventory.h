#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "board_scene/tutorials/merge_level_tutorial.h"
#include "core/callbacks/engine_event.h"
#include "game/board/tables/i_merge_table_controller.h"
#include "platform/engine/ref.h"

namespace bw {

class ButtonWithTutorial;
class GGButton;
class InventoryCell;
class InventoryPopUp;

// The inventory lesson in two halves: on the board an item dragged onto the inventory button, then the button
// pressed; in the inventory pop-up the item tapped back onto the board. The progress's step carries it from
// one half to the other: 1 scheduled, 2 pointing at a cell, 3 an item stored and the pop-up half due.
class MergeTutorial_Inventory : public MergeLevelTutorial {
public:
    static constexpr std::int32_t kPointingStep = 2;
    static constexpr std::int32_t kPopUpStep = 3;
    // The drag step's circle is this many times the button-to-cell distance.
    static constexpr float kDragRadiusFactor = 1.2f;
    static constexpr float kRadiusCells = 1.5f;
    static constexpr float kButtonHandAngle = 60.0f;

    // The board half.
    MergeTutorial_Inventory(MergeGameRunner& gameRunner, TutorialProgress& tutorialProgress,
                            ButtonWithTutorial* inventoryButton);
    // The pop-up half.
    MergeTutorial_Inventory(MergeGameRunner& gameRunner, TutorialProgress& tutorialProgress);

    void startTutorial();
    void startTutorial(InventoryCell& cell, InventoryPopUp& inventoryPopUp);
    // The pop-up left. Unless the item's tap finished the lesson, both halves let the board go and the lesson is
    // no longer active; its step stays, so the next opening of the pop-up runs the pop-up half again.
    static void onPopUpClosed();

protected:
    void actionsOnEnd() override;

private:
    void step1();
    void step2(const MergeContentListPtr& items);
    void step3(InventoryCell& cell);
    // Lets the target through the hold and shows the hand tapping it.
    void showTapOverlay(engine::GameObject& target, std::string_view textKey, float handAngle,
                        std::int32_t additionalDepth);
    void onInventoryButton();
    void dropListeners();
    // The button's centre (board scene space) in board units, where cells are measured from it.
    Vector2 buttonInBoardUnits(Vector2 buttonCentre) const;

    engine::Ref<ButtonWithTutorial> inventoryButton_;
    engine::Ref<GGButton> listenedButton_;
    EngineEvent<>::ListenerId buttonListener_ = 0;
    engine::Ref<GGButton> slotButton_;
    EngineEvent<>::ListenerId slotListener_ = 0;
    // How many items the inventory held at the last delivery of its list.
    std::size_t storedItems_ = 0;
};

}  // namespace bw
