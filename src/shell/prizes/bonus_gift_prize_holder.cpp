/*
 * Fills a row of existing cells with a gift's prizes and later flies them to their destinations.
 * init hands each prize to the cell of the same index, and launchFlyAnimations reads type and
 * quantity back from the cells, so init comes first. Every flight raises countOfActiveAnimations_
 * and reports its end to onAnimationFinished, which lowers it and runs the stored callback at
 * zero.
 */
#include "shell/prizes/bonus_gift_prize_holder.h"

#include "platform/async/fire_and_forget.h"
#include "platform/engine/game_object.h"

namespace bw {

void BonusGiftPrizeHolder::init(const BonusGiftAmounts& gift) {
    const std::vector<BonusGiftPrize> prizes = bonusGiftPrizeList(gift);
    // The enum's values equal the prize counts, so three prizes select ThreePrizes; an empty list
    // has no matching state.
    if (StateLayout* rows = layout.get(); rows != nullptr && !prizes.empty()) {
        rows->setState(static_cast<PrizeHolderLayout>(prizes.size()));
    }
    for (std::size_t i = 0; i < prizes.size() && i < bonusGiftOnePrizes.size(); ++i) {
        if (BonusGiftOnePrize* cell = bonusGiftOnePrizes[i].get()) {
            cell->init(prizes[i].type, prizes[i].quantity, DisplayLayout::All);
        }
    }
}

void BonusGiftPrizeHolder::launchFlyAnimations(CallbackVoid onAnimationsFinished) {
    // Stored before the first flight starts, so that it is in place whenever a flight ends.
    lastCallback_ = std::move(onAnimationsFinished);
    for (const engine::Ref<BonusGiftOnePrize>& entry : bonusGiftOnePrizes) {
        SceneFlyAnimationViewer* viewer = flyViewer.get();
        BonusGiftOnePrize* cell = entry.get();
        // A cell that was never filled has quantity 0 and gets no flight.
        if (viewer == nullptr || cell == nullptr || cell->itemsQuantity() <= 0) continue;
        switch (cell->type()) {
            case BonusGiftPrizeType::Coins:
                launchConsumableFlight(*viewer, *cell, coinsDestination);
                break;
            case BonusGiftPrizeType::Energy:
                launchConsumableFlight(*viewer, *cell, energyDestination);
                break;
            case BonusGiftPrizeType::Crystals:
                launchConsumableFlight(*viewer, *cell, crystalsDestination);
                break;
            // The boosters share one item flight, as they have no counter of their own to fly to.
            default:
                launchItemFlight(*viewer, *cell);
                break;
        }
    }
}

void BonusGiftPrizeHolder::launchConsumableFlight(SceneFlyAnimationViewer& viewer, BonusGiftOnePrize& cell,
                                                  ConsumablePrizeDestination& destination) {
    // The target may be inactive until now and is switched on before the flight towards it starts.
    if (engine::GameObject* target = destination._destination.get()) target->setActive(true);
    ++countOfActiveAnimations_;
    SceneAnimationViewerParams args;
    args.originPosition = cell.transform().position();
    // The flight can outlive this holder, so it keeps a Ref and checks it instead of capturing
    // `this`.
    args.onAnimationFinished = [holder = engine::Ref<BonusGiftPrizeHolder>(this)] {
        if (BonusGiftPrizeHolder* live = holder.get()) live->onAnimationFinished();
    };
    async::fireAndForget(viewer.startAnimation(cell.itemsQuantity(), destination, std::move(args)));
}

void BonusGiftPrizeHolder::launchItemFlight(SceneFlyAnimationViewer& viewer, BonusGiftOnePrize& cell) {
    ++countOfActiveAnimations_;
    ItemsFlyViewerParams params;
    if (engine::GameObject* target = itemsDestination.get())
        params.destinationPosition = target->transform().position();
    // Positions and sprite names both come from the cell's quantity, so the two lists have equal
    // lengths: quantity 3 gives three sprites, all starting at the cell.
    params.originPosition = cell.positionsByQuantity();
    params.size = static_cast<int>(cell.spriteSize());
    params.endScale = 0.1f;
    params.parent = engine::Ref<engine::GameObject>(&gameObject());
    params.onAnimationFinished = [holder = engine::Ref<BonusGiftPrizeHolder>(this)] {
        if (BonusGiftPrizeHolder* live = holder.get()) live->onAnimationFinished();
    };
    viewer.startItemsAnimation(cell.spritesByQuantity(), std::move(params));
}

void BonusGiftPrizeHolder::onAnimationFinished() {
    --countOfActiveAnimations_;
    // With three flights the count goes 3, 2, 1, 0, and the callback runs at the last step.
    if (countOfActiveAnimations_ <= 0 && lastCallback_) lastCallback_();
}

}  // namespace bw
