/*
 * Judges task approvals, decor purchases and coin spending against the stories loaded at
 * construction, the player's record and the running context. The context links the calls: spending
 * adds credit, and an approval draws on that credit and is remembered for the actions after it.
 * Order therefore matters: the spending and the approvals a task depends on must pass through the
 * same context before the task itself, unless the record already shows those tasks done. An empty
 * result means no objection, also for kinds of action not handled here.
 */
#include "gameserver/world_grants.h"

#include "gameserver/game_server.h"

#include "game/content/worlds/completed_task.h"
#include "game/content/worlds/player_all_worlds.h"
#include "game/economy/wallet/currency_actions.h"
#include "game/story/decor/buy_new_decor_action.h"

#include <fmt/format.h>

#include <algorithm>

namespace bw::gameserver {

namespace {

// The budget entry shared by the credit for spent coins and the debit for approvals; both must use
// the same key to meet.
constexpr std::string_view kTaskCoinsCredit = "coins spent toward tasks";

SerAllTasksPtr storyOf(const std::filesystem::path& file) {
    return std::make_shared<const SerAllTasks>(JSONObject::read<SerAllTasks>(readDataFile(file)));
}

// The done state and the free decors are every task's; the others are the task's own.
bool isVariantOf(const SerTask& task, std::int32_t serverId) {
    // Both ends are included, and these ids pass without a look at the task.
    if (serverId >= CompletedTask::ServerId_Done && serverId <= CompletedTask::ServerId_LastFreeDecor) return true;
    // Either list may be absent and then matches nothing; a task with neither has only the shared
    // ids above.
    const auto& states = task.serverIds;
    const auto& prices = task.paidDecorPrices;
    return (states && std::any_of(states->begin(), states->end(),
                                  [&](const SerTask::Pair& state) { return state.serverId == serverId; })) ||
           (prices && std::any_of(prices->begin(), prices->end(),
                                  [&](const SerTask::PricePair& price) { return price.serverId == serverId; }));
}

// Looks first at the approvals accepted in this context, which the record need not show yet, then
// at the record. A world or task the record does not hold counts as not approved.
bool isApproved(const Player& player, const GrantContext& context, std::string_view worldId, std::int32_t taskId) {
    if (context.approvedTasks.contains({std::string(worldId), taskId})) return true;
    const PlayerAllWorlds worlds = PlayerAllWorlds::read(player.worlds);
    const PlayerWorld* world = worlds.getWorld(worldId);
    const CompletedTask* task = world ? world->getTask(taskId) : nullptr;
    return task && task->isDone();
}

}  // namespace

// The keys are the world ids that actions must name. Both stories are read here, so the checks
// themselves open no file.
WorldGrants::WorldGrants(const std::filesystem::path& gameData)
    : worlds_{{"main", storyOf(gameData / "tasks.json")}, {"holiday", storyOf(gameData / "holidayTasks.json")}} {}

std::int64_t WorldGrants::totalPrizeExperience() const {
    std::int64_t total = 0;
    // A negative prize counts as zero: prizes of 30, -5 and 20 give 50.
    for (const auto& [id, story] : worlds_)
        for (const auto& [taskId, task] : story->tasks) total += std::max(task->prizeExperience(), 0);
    return total;
}

GrantRefusal WorldGrants::refusal(PendingAction& action, const Player& player, GrantContext& context) const {
    if (const auto* approval = dynamic_cast<const ApproveTaskAction*>(&action))
        return approvalRefusal(*approval, player, context);
    if (const auto* decor = dynamic_cast<const BuyNewDecorAction*>(&action)) {
        const auto task = shippedTask(decor->decor.worldId, decor->decor.taskId);
        if (const auto* missing = std::get_if<std::string>(&task)) return *missing;
        if (!isVariantOf(*std::get<SerTaskPtr>(task), decor->decor.serverId))
            return fmt::format("decor {} is not a variant of task {}", decor->decor.serverId, decor->decor.taskId);
        return std::nullopt;
    }
    // Credits no more than the record's coins: spending 500 with 120 held credits 120. Spending
    // itself is not refused here.
    if (const auto* spent = dynamic_cast<const UseCoinsAction*>(&action))
        context.budget.credit(kTaskCoinsCredit, std::min(spent->amount, player.coreData->coins));
    return std::nullopt;
}

// The task pointer in the result is never null, so callers may dereference it once they have ruled
// out the text.
std::variant<SerTaskPtr, std::string> WorldGrants::shippedTask(std::string_view worldId, std::int32_t taskId) const {
    const auto world = worlds_.find(worldId);
    if (world == worlds_.end()) return "a world the game does not ship";
    if (SerTaskPtr task = world->second->getTaskById(taskId)) return task;
    return fmt::format("task {} is not in the world's story", taskId);
}

// The checks that can refuse come before the task is marked, and the price is taken last, so an
// approval refused for its state, a repeat or a dependency leaves the credit alone.
GrantRefusal WorldGrants::approvalRefusal(const ApproveTaskAction& approval, const Player& player,
                                          GrantContext& context) const {
    const auto shipped = shippedTask(approval.worldId, approval.taskId);
    if (const auto* missing = std::get_if<std::string>(&shipped)) return *missing;
    const SerTask& task = *std::get<SerTaskPtr>(shipped);
    if (!isVariantOf(task, approval.serverId))
        return fmt::format("state {} is not one of task {}", approval.serverId, approval.taskId);
    const bool approved = isApproved(player, context, approval.worldId, approval.taskId);
    // An edit returns before the price and the marking: it costs no credit here and may be
    // repeated.
    if (approval.isEdit) {
        if (!approved) return fmt::format("a decor change of task {} before its approval", approval.taskId);
        return std::nullopt;
    }
    if (approved) return fmt::format("task {} was approved before", approval.taskId);
    // An absent list means no dependencies. With 4 and 7 listed, it is enough that 4 was accepted
    // in this context and 7 is done in the record.
    for (const std::int32_t before : task.dependencies.value_or(std::vector<std::int32_t>{})) {
        if (!isApproved(player, context, approval.worldId, before))
            return fmt::format("task {} before task {} it depends on", approval.taskId, before);
    }
    // With 300 credited, a task of 200 leaves 100, and a following one of 150 is refused until
    // more coins are spent.
    if (!context.budget.debit(kTaskCoinsCredit, task.requiresCoins()))
        return fmt::format("task {} without its price of {} coins spent", approval.taskId, task.requiresCoins());
    // From here on a second approval of the task is refused, and tasks that depend on it can pass.
    context.approvedTasks.insert({approval.worldId, approval.taskId});
    return std::nullopt;
}

}  // namespace bw::gameserver
