#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/board/model/merge_cell_content.h"
#include "game/board/model/merge_item_info.h"

namespace bw {

// What the information panel offers for a selected content: one of nine action layouts, its paid actions and
// the price and verb it shows.
struct MergeInfoActions {
    enum class ActionsLayout : std::int32_t {
        NoActions = 0,
        SpeedUpCrystalsTimer = 1,
        SpeedUpCrystalsRewarded = 2,
        OpenChest = 3,
        SellOnly = 4,
        UndoOnly = 5,
        UnlockBubble = 6,
        UnlockBubbleNoVideo = 7,
        UnlockBlockedCell = 8,
    };
    enum class DuplicateBoosterLayout : std::int32_t { ForCrystals = 0, Free = 1, Disabled = 2 };
    enum class ActionType : std::int32_t {
        None = 0,
        SpeedUpCrystals = 1,
        SpeedUpVideo = 2,
        UnlockBlockedCell = 3,
        UnlockBubble = 4,
        UnlockBubbleVideo = 5,
        UnlockChest = 6,
    };
    struct ButtonAction {
        ActionType actionType = ActionType::None;
        // Crystals for a crystals action, the item amount of a video speed-up.
        std::int32_t amount = 0;
    };
    // What the choice depends on beyond the content.
    struct Inputs {
        bool hasWidget = true;
        bool widgetFlying = false;
        bool videoReady = false;
        bool nextSpeedUpFree = false;
        // The speed-up price of a chest's whole opening duration.
        std::int32_t chestUnlockPrice = 0;
    };

    // Prices from this amount on are drawn smaller.
    static constexpr std::int32_t kLargePrice = 100;
    static constexpr int kLargePriceFontSize = 30;

    ActionsLayout layout = ActionsLayout::NoActions;
    std::optional<ButtonAction> crystalsAction;
    std::optional<ButtonAction> videoAction;
    // The price on the crystals button, or the sale price on the sell button.
    std::int32_t shownPrice = 0;
    // The verb over the action area; none leaves it as it was.
    std::optional<std::string> actionTitle;
    // The opening duration shown on the open button, in ms.
    std::int64_t openDuration = 0;
    // Game-server ms the countdown runs to; none hides it.
    std::optional<std::int64_t> countdownTo;
    // A paused bubble's countdown shows and stands still while its buy-out is paid.
    bool countdownStopped = false;
    // Whether the layout is announced to the tutorials.
    bool announced = false;

    static MergeInfoActions choose(const MergeCellContent& content, const MergeItemInfo& info, const Inputs& inputs);
    static DuplicateBoosterLayout duplicateLayout(bool allowed, bool nextDuplicateFree);
    // The crystals button's font size for a price; none keeps it.
    static std::optional<int> priceFontSize(std::int32_t price);

private:
    static MergeInfoActions speedUp(const MergeCellContent& content, const Inputs& inputs, bool videoAllowed);
};

}  // namespace bw
