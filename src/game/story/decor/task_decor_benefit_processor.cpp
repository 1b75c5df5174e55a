/*
 * Marks the decors of a gift as bought straight in the player's record, without creating a
 * purchase action. The install step must run before gifts or purchases can reach this code through
 * the two places it fills.
 */
#include "game/story/decor/task_decor_benefit_processor.h"

#include <memory>

#include "game/content/worlds/decor_actions.h"
#include "game/content/worlds/player_all_worlds.h"
#include "game/economy/wallet/transaction_benefit_processor.h"
#include "game/story/decor/buy_new_decor_action.h"

namespace bw {

void TaskDecorBenefitProcessor::install() {
    TransactionBenefitProcessor::Instance().installProcessor(BenefitProcessorSlot::TaskDecors,
                                                             std::make_unique<TaskDecorBenefitProcessor>());
    // The factory returns the base pointer, so its caller needs no knowledge of the concrete
    // action type.
    DecorActions::installBuyNewDecor(
        [](const DecorId& decor) -> PendingActionPtr { return std::make_shared<BuyNewDecorAction>(decor); });
}

void TaskDecorBenefitProcessor::applyBenefit(const crypto::Guid& /*benefitId*/, Player& player,
                                             const BonusGift& benefit, std::int64_t /*actionTime*/) {
    for (const DecorId& decor : benefit.tasksDecors) {
        WorldProgress::markDecorBought(player, decor.worldId, decor.taskId, decor.serverId);
    }
}

}  // namespace bw
