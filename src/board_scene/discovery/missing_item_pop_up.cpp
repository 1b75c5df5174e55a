/*
 * Shows up to three gift items in a centred row and closes after the claimed items have flown out.
 * The scene builder prepares three viewers and one layout state for each possible count, and init
 * picks the state and fills the viewers. Claiming only plays the flight and hides the pop-up; it
 * grants nothing itself.
 */
#include "board_scene/discovery/missing_item_pop_up.h"

#include <algorithm>

#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "screens/economy/rewards/merge_item_prize_viewer.h"
#include "shell/fly/scene_fly_animation_viewer.h"
#include "shell/popups/pop_up_background.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/state_layout.h"

namespace bw {

namespace {

using PrizesLayout = MissingItemPopUp::PrizesLayout;

constexpr float kViewersY = 10.0f;
constexpr float kViewerSpacing = 270.0f;
constexpr float kMessageY = 270.0f;
constexpr int kMessageWidth = 700;
constexpr int kMessageHeight = 110;
constexpr float kClaimY = -370.0f;
// Has to match the largest PrizesLayout value, because rowState indexes the viewers up to that
// number.
constexpr std::size_t kViewers = 3;

// Null items are skipped, so the result can be shorter than the input. Equal items stay separate
// entries of one each and are not added up.
std::vector<MergeItemQuantity> onePerItem(const std::vector<MergeItemPtr>& items) {
    std::vector<MergeItemQuantity> quantities;
    for (const MergeItemPtr& item : items) {
        if (item) quantities.emplace_back(item->serializeId(), 1);
    }
    return quantities;
}

// The viewers of one layout state, centred in a row.
StateLayoutVariant rowState(PrizesLayout layout, const std::vector<engine::Ref<MergeItemPrizeViewer>>& viewers) {
    StateLayoutVariant variant;
    variant.id = std::string(stateName(layout));
    // The enum value is the number of viewers in the row, so the values must stay 1, 2 and 3.
    const auto count = static_cast<std::size_t>(layout);
    for (std::size_t i = 0; i < count; ++i) {
        StateLayoutNode node;
        node.transform = &viewers[i]->gameObject();
        node.changePosition = true;
        // Spreads the row evenly around zero: one viewer sits at 0, two at -135 and 135, three at
        // -270, 0 and 270.
        const float offset = (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * kViewerSpacing;
        node.localPosition = {offset, kViewersY, 0.0f};
        variant.visibleNodes.push_back(node);
    }
    return variant;
}

void buildMissingItemPopUp(engine::GameObject& root) {
    auto* popUp = root.addComponent<MissingItemPopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Small);
    addPopUpText(*frame.content, "Message", 0.0f, kMessageY, kMessageWidth, kMessageHeight)
        .setText(Translation::_("These items wait for you on the board."));
    // The viewers all start at the same place, and the layout states spread them out. They must
    // exist before the states are built, since each state points to their objects.
    for (std::size_t i = 0; i < kViewers; ++i) {
        popUp->prizeViewers.emplace_back(&MergeItemPrizeViewer::create(*frame.content, 0.0f, kViewersY));
    }
    auto* layout = frame.content->addComponent<StateLayout>();
    for (PrizesLayout state : {PrizesLayout::OnePrize, PrizesLayout::TwoPrizes, PrizesLayout::ThreePrizes}) {
        layout->variants.push_back(rowState(state, popUp->prizeViewers));
    }
    // The variants were pushed straight into the vector, so the cache is rebuilt once the last one
    // is in.
    layout->rebuildCache();
    popUp->prizesStateLayout = layout;
    popUp->claimButton = &addPopUpButton(*frame.content, "claim", 0.0f, kClaimY, "Claim");
    // The panel is dereferenced unchecked, so the root must already carry one at this point.
    popUp->flyAnimation = root.addComponent<SceneFlyAnimationViewer>(*root.addComponent<UTweenManager>(),
                                                                     *root.getComponent<ui::Panel>());
}

}  // namespace

// These names are the variant ids that rowState gives the layout. The empty string is reached only
// by a value outside the enum.
std::string_view stateName(MissingItemPopUp::PrizesLayout layout) {
    switch (layout) {
        case PrizesLayout::OnePrize:
            return "OnePrize";
        case PrizesLayout::TwoPrizes:
            return "TwoPrizes";
        case PrizesLayout::ThreePrizes:
            return "ThreePrizes";
    }
    return "";
}

void MissingItemPopUp::createPopUp(GameScene* parent, const std::vector<MergeItemPtr>& items,
                                   Callback<MissingItemPopUp> callback) {
    // The items are captured by value because the pop-up may be created after the caller's vector
    // is gone.
    openPopUp<MissingItemPopUp>(parent, kScene, [items, callback = std::move(callback)](MissingItemPopUp* popUp) {
        if (popUp) popUp->init(items);
        if (callback) callback(popUp);
    });
}

void MissingItemPopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kScene, buildMissingItemPopUp);
}

void MissingItemPopUp::init(const std::vector<MergeItemPtr>& items) {
    prizeItems_ = items;
    setTitle(Translation::_("A gift for you"));
    // Five items give 3 and so ThreePrizes. With no items the state is left alone, since no layout
    // has the value 0.
    const auto shown = static_cast<std::int32_t>(std::min<std::size_t>(items.size(), kViewers));
    if (StateLayout* layout = prizesStateLayout.get(); layout && shown > 0) {
        layout->setState(static_cast<PrizesLayout>(shown));
    }
    if (CandyButton* button = claimButton.get()) {
        button->signalOnClick().addListener([self = engine::Ref<MissingItemPopUp>(this)] {
            if (MissingItemPopUp* popUp = self.get()) popUp->onClaimClick();
        });
    }
    // The claim flight builds its quantities with the same helper from the same items, so it
    // matches what the viewers were given here.
    MergeItemViewerController::initMergeItemViewer(prizeViewers, onePerItem(items));
}

void MissingItemPopUp::onClaimClick() {
    // The flag covers the flight, during which the hide has not begun yet; hideStarted covers a
    // pop-up already closing for another reason. Without the flag a second tap would start a
    // second flight.
    if (claimed_ || hideStarted()) return;
    claimed_ = true;
    auto hideAfterFlight = [self = engine::Ref<MissingItemPopUp>(this)] {
        if (MissingItemPopUp* popUp = self.get()) popUp->hideInitiated();
    };
    // Without a fly zone the pop-up closes at once, so a claim still leads to the hide on which
    // the grant depends.
    SceneFlyAnimationViewer* zone = flyAnimation.get();
    if (!zone) {
        hideAfterFlight();
        return;
    }
    MergeItemPrizeViewer::showItemsFlyAnimation(*zone, prizeViewers, onePerItem(prizeItems_), hideAfterFlight);
}

}  // namespace bw
