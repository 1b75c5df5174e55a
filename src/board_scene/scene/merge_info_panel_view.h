#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "board_scene/item_info/merge_item_info_button.h"
#include "board_scene/scene/fade_in_out_label.h"
#include "board_scene/scene/merge_info_actions.h"
#include "core/subjects/behavior_subject_enum.h"
#include "game/board/game/board_view_api.h"
#include "game/board/game/merge_monetization_services.h"
#include "game/economy/analytics/economy_analytics.h"
#include "game/economy/wallet/referer_category.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "screens/economy/sales/backward_timer.h"
#include "shell/widgets/gg_button.h"

namespace bw {

class MergeBasicAnimation;

// The panel under the board: names the selected content, says what it does and offers what can be done with
// it (sell, undo a sale, open a chest, or pay crystals to speed up, unblock or free it).
class MergeInfoPanelView : public engine::Component, public MergeInfoPanel {
public:
    using ActionsLayout = MergeInfoActions::ActionsLayout;

    static constexpr int kPriceFontSize = 34;

    engine::Ref<FadeInOutLabel> title;
    engine::Ref<FadeInOutLabel> description;
    engine::Ref<ui::Label> actionTitle;
    // The verb of the speed-up and bubble layouts, shown over the crystals button in place of the action title.
    engine::Ref<ui::Label> crystalsCaption;
    engine::Ref<GGButton> buttonSpeedUpCrystals;
    engine::Ref<ui::Label> crystalsPrice;
    engine::Ref<GGButton> buttonSpeedUpRewardedVideo;
    // Counts down to a bubble's end or a production timer's end.
    engine::Ref<BackwardTimer> bubbleTimer;
    engine::Ref<GGButton> buttonOpenChest;
    engine::Ref<ui::Label> openChestText;
    engine::Ref<GGButton> buttonSell;
    engine::Ref<ui::Label> sellPrice;
    engine::Ref<GGButton> buttonUndo;
    engine::Ref<GGButton> boosterDuplicate;
    engine::Ref<ui::Label> duplicatePrice;
    // Opens the selected item's info pop-up; hidden on the idle and undo panels.
    engine::Ref<MergeItemInfoButton> infoButton;
    // The board view, to know whether the selected content's widget is flying.
    engine::Ref<MergeBasicAnimation> boardView;

    // The panel's own lessons, tried after each layout given to layoutSubject; the tutorials install them.
    static std::function<void(MergeInfoPanelView&, const MergeCellContent&)>& layoutLessons();

    // The last chosen action layout the tutorials watch; idle, undo, sale, bubble and unblock layouts are
    // not given to it.
    BehaviorSubjectEnum<ActionsLayout> layoutSubject{ActionsLayout::NoActions};

    void init(MergeInputHandler& inputHandler) override;
    void setDescriptionHowToPlay() override;
    void setDescriptionUndo() override;
    void setItemDescription(const MergeItem& item, const MergeItemInfo& itemInfo) override;
    void updateAvailableActions(const MergeCellContent& content, const MergeItemInfo& itemInfo) override;

    void disableButtons();
    void enableButtons();
    // While disabled, lets the duplicate button work; ignored while enabled.
    void setDuplicateAllowed(bool allowed);
    void setNextSpeedUpFree(bool free) { nextSpeedUpFree_ = free; }
    bool nextSpeedUpFree() const { return nextSpeedUpFree_; }
    void setNextDuplicateFree(bool free) { nextDuplicateFree_ = free; }
    bool nextDuplicateFree() const { return nextDuplicateFree_; }
    MergeInfoActions::DuplicateBoosterLayout duplicateLayout() const { return duplicateLayout_; }
    std::int32_t duplicatePriceValue() const { return duplicatePrice_; }

    ActionsLayout layout() const { return actions_.layout; }
    const MergeInfoActions& actions() const { return actions_; }

    // The crystals button: pays the crystals action and applies it, in one step, once the effect can apply.
    void crystalsButtonClick();
    // The video button: shows a rewarded video and, once watched, speeds up or frees the content it was
    // chosen for.
    void rewardedVideoButtonClick();
    void onSellClick();
    void onUndoClick();
    void openChestClick();
    // Duplicates the selected item: free once when a tutorial says so, otherwise for the progressive price.
    void onDuplicateClick();

private:
    struct Charge {
        std::string productId;
        RefererCategory category = RefererCategory::Unknown;
    };

    void bindButtons();
    void showIdle(const char* text, ActionsLayout layout);
    void showActions();
    // Shows the info button for the item, or hides it without one.
    void showInfoButton(const MergeItemPtr& item);
    void showDuplicate(MergeInfoActions::DuplicateBoosterLayout layout, std::int32_t price);
    void duplicateForCrystals(std::int32_t contentId);
    // The product and category a crystals action is charged as; none for an action without a price.
    std::optional<Charge> chargeOf(MergeInfoActions::ActionType type) const;
    // Whether the action still applies to the content it was chosen for.
    bool canApply(MergeInfoActions::ActionType type, std::int32_t contentId) const;
    void apply(MergeInfoActions::ActionType type);
    void payAndApply(MergeInfoActions::ButtonAction action, std::int32_t contentId);
    // A payment that failed or cannot apply: a bubble's timer runs again and the panel is refreshed.
    void refuse(MergeInfoActions::ActionType type);
    // A bubble's buy-out starts, paid in crystals or with a video: its timer and countdown stop while it is paid.
    void startBubbleBuyOut(bool withVideo);
    void showCountdown();
    void onVideoWatched(MergeInfoActions::ActionType type, std::int32_t contentId, std::int64_t duration, bool watched);
    // The bubble's analytics action, while an item is remembered.
    void logBubbleAction(BubbleAnalyticsAction action, bool allowVideo) const;
    // The board's live-event information; none on the main board.
    std::optional<InGameEventInfo> eventInfo() const;

    MergeInputHandler* inputHandler_ = nullptr;
    MergeItemPtr lastSelectedItem_;
    // The sale price of the content last described.
    std::int32_t lastSellPrice_ = 0;
    std::optional<std::int32_t> selectedContentId_;
    // The production timer of the content in a speed-up layout.
    std::optional<TimeConstraintInfo> lastTimeConstraintInfo_;
    MergeInfoActions actions_;
    bool buttonsBound_ = false;
    bool isButtonsDisabled_ = false;
    bool nextSpeedUpFree_ = false;
    bool nextDuplicateFree_ = false;
    bool duplicateAllowed_ = false;
    MergeInfoActions::DuplicateBoosterLayout duplicateLayout_ = MergeInfoActions::DuplicateBoosterLayout::Disabled;
    std::int32_t duplicatePrice_ = 0;
};

}  // namespace bw
