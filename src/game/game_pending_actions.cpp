/*
 * Assembles the registry that rebuilds queued actions, starting from the merge part's saves and
 * letting each area add its own factories.
 */
#include "game/game_pending_actions.h"

#include "game/board/analytics/user_info_save_action.h"
#include "game/board/discovery/discovery_actions.h"
#include "game/board/tables/merge_table_actions.h"
#include "game/content/board_tasks/board_tasks_actions.h"
#include "game/content/worlds/approve_task_action.h"
#include "game/economy/economy_pending_actions.h"
#include "game/economy/wallet/purchase_actions.h"
#include "game/story/decor/buy_new_decor_action.h"
#include "record/actions/social_actions.h"

namespace bw {

PendingActionRegistry gamePendingActionRegistry(std::shared_ptr<const FullPriceList> priceList) {
    // The generic saves have to be in place first: a typed save registered later under the same id
    // and version replaces the generic one, and the reverse order would let the generic one win.
    PendingActionRegistry registry = PendingActionRegistry::withMergePartSaves();
    registerEconomyActions(registry);
    registerWorldProgressActions(registry);
    registerStoryActions(registry);
    registerPurchaseActions(registry, std::move(priceList));
    registerMergeTableActions(registry);
    registerDiscoveryActions(registry);
    registerBoardTaskActions(registry);
    registerSocialActions(registry);
    registerAnalyticsActions(registry);
    return registry;
}

}  // namespace bw
