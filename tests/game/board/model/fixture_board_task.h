/*
 * Gives board tests a task whose id, required items and coin price are set by the constructor,
 * while its other answers are constants or empty. The lists are handed out by reference to the
 * task's own members, so a caller must not keep them longer than the task.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/content/tasks/i_task.h"

namespace bw::test {

// A board task with an id, required items and a coin price; its sort key is progress x 10 rounded half to
// even, as chain tasks give.
class FixtureBoardTask : public IBoardTask {
public:
    explicit FixtureBoardTask(std::vector<MergeItemQuantity> items, std::string id = "fixture", std::int32_t coins = 0)
        : id_(std::move(id)), items_(std::move(items)), coins_(coins) {}

    BoardTaskHero hero() const override { return BoardTaskHero::HeroMain; }
    std::string taskId() const override { return id_; }
    std::string title() const override { return id_; }
    const std::vector<MergeItemQuantity>& mergeItems() const override { return items_; }
    const std::vector<MergeItemQuantity>& prizeItems() const override { return prizes_; }
    std::int32_t prizeCoins() const override { return 0; }
    std::int32_t requiresCoins() const override { return coins_; }
    TaskType getTaskType() const override { return TaskType::MainTask; }
    std::int32_t minExperienceLevel() const override { return 0; }
    // The returned reference points into the caller's templates and lives only as long as they do.
    const std::string& getTaskTemplate(const TaskListTemplates& templates) const override {
        return templates.heroTaskTemplate;
    }
    std::int32_t getTaskPopUpPriority(float finishProgress) const override {
        // In the default rounding mode nearbyint sends halves to the even neighbour: progress 0.25
        // gives 2.5 and then 2, and 0.75 gives 7.5 and then 8. std::round would turn the first
        // into 3.
        return static_cast<std::int32_t>(std::nearbyint(finishProgress * 10));
    }
    std::string analyticsName() const override { return id_; }
    std::string analyticsType() const override { return "fixture"; }
    std::string toastIfCanNotFinishTask() const override { return {}; }
    std::vector<ExtendedMergeItemPrize> getPrizes() const override { return {}; }

private:
    std::string id_;
    std::vector<MergeItemQuantity> items_;
    // Never filled; it exists because prizeItems() has to return a reference to a list that
    // outlives the call.
    std::vector<MergeItemQuantity> prizes_;
    std::int32_t coins_;
};

}  // namespace bw::test
