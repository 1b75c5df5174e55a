#pragma once

#include <optional>

#include "board_scene/tutorials/merge_level_tutorial.h"
#include "core/callbacks/callback_types.h"
#include "core/callbacks/engine_event.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"

namespace bw {

class CandyButton;
class GGButton;
class GameStorePopUp;

// The shop lesson in two halves: on the board the top panel's shop button, in the store the free item of the
// first flash-sale slot. It ends through endTutorial, not through the common end sequence.
class MergeTutorial_Shop : public MergeLevelTutorial {
public:
    static constexpr float kButtonRadiusCells = 1.5f;
    static constexpr float kButtonArrowOffsetY = 210.0f;
    static constexpr float kButtonArrowAngle = 90.0f;
    static constexpr float kSaleRadius = 220.0f;
    static constexpr float kSaleArrowOffsetY = -270.0f;
    static constexpr float kSaleArrowAngle = -90.0f;
    static constexpr float kArrowSize = 200.0f;
    static constexpr float kHighItemY = 150.0f;
    // From the circle's edge to the guide block's centre: half the block and a margin.
    static constexpr float kGuideClearance = 160.0f;
    // How long the board half waits for the store to open after the press.
    static constexpr double kStoreOpenSeconds = 3.0;

    // What the store gives its half.
    struct Store {
        GameStorePopUp* popUp = nullptr;
        CandyButton* flashSaleButton = nullptr;
        engine::Vector3 saleItemPosition;
        CallbackVoid tutorialEndCallback;
    };

    // The board half.
    MergeTutorial_Shop(MergeGameRunner& gameRunner, TutorialProgress& progress);
    // The store half, in the board session under the store.
    MergeTutorial_Shop(MergeGameRunner& gameRunner, TutorialProgress& progress, Store store);
    void start();
    // Lets the input go and records the lesson finished; the next lessons are tried. Runs once.
    void endTutorial();
    // The guide's local y for a sale item at that local y: above the circle for an item up to kHighItemY, below
    // it for a higher one, so that the text never covers the item.
    static float girlYForItem(float itemY) {
        const float fromItem = kSaleRadius + kGuideClearance;
        return itemY <= kHighItemY ? itemY + fromItem : itemY - fromItem;
    }

    Tutorial* popUpOverlay() const { return popUpOverlay_.get(); }
    bool finished() const { return finished_; }

private:
    void shopButtonStep();
    void onShopButton();
    void waitForStore();
    void storeStep();
    void onSkip();
    void unblockGUI();
    void dropShopListener();

    engine::Ref<GGButton> shopButton_;
    EngineEvent<>::ListenerId shopListener_ = 0;
    std::optional<Store> store_;
    engine::Ref<GameStorePopUp> gameStorePopUp_;
    engine::Ref<CandyButton> flashSaleButton_;
    engine::Ref<Tutorial> popUpOverlay_;
    bool finished_ = false;
};

}  // namespace bw
