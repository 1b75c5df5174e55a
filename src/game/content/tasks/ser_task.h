#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "game/content/tasks/i_task.h"
#include "game/content/tasks/ser_task_action.h"

namespace bw {

// A state of a task's group and the server id recorded when it is chosen. JSON {"st", "se"}.
class SerTaskStatePair : public JSONSupport {
public:
    SerTaskStatePair() = default;
    SerTaskStatePair(std::string stateId, std::int32_t serverId) : stateId(std::move(stateId)), serverId(serverId) {}

    std::string stateId;
    std::int32_t serverId = 0;

    JSONObject toJSON() const override;
    void fromJSON(const JSONObject& obj) override;
    bool operator==(const SerTaskStatePair& other) const {
        return stateId == other.stateId && serverId == other.serverId;
    }
};

// The price of a paid decor variant. JSON {"se", "pr"}.
class SerTaskPricePair : public JSONSupport {
public:
    SerTaskPricePair() = default;
    SerTaskPricePair(std::int32_t serverId, std::int32_t price) : serverId(serverId), price(price) {}

    std::int32_t serverId = 0;
    std::int32_t price = 0;

    JSONObject toJSON() const override;
    void fromJSON(const JSONObject& obj) override;
    bool operator==(const SerTaskPricePair& other) const { return serverId == other.serverId && price == other.price; }
};

// One map task of the story. JSON {"ti", "t", "i", "to", "mel", "gi", "si", "pdp", "pdo", "d", "a", "pi", "pe",
// "rc"}; the optional keys are omitted on write when zero, unset or empty.
class SerTask : public IMapTask, public JSONSupport {
public:
    using Pair = SerTaskStatePair;
    using PricePair = SerTaskPricePair;

    // Server ids shared with the player's record.
    static constexpr std::int32_t ServerId_Done = 10;
    static constexpr std::int32_t ServerId_FirstFreeDecor = 11;
    static constexpr std::int32_t ServerId_LastFreeDecor = 13;
    static constexpr std::int32_t ServerId_FirstHolidayDecor = 1000;

    // "world.{tasksEditorId}".
    static std::string getTaskId(std::int32_t tasksEditorId);
    // Line breaks become blanks; carriage returns and tabs go.
    static std::string flattenTitle(const std::string& title);

    std::optional<std::vector<Pair>> serverIds;
    std::optional<std::vector<PricePair>> paidDecorPrices;
    // Server ids of the paid decor variants, in the order offered.
    std::optional<std::vector<std::int32_t>> paidDecorOrder;
    // Editor ids of the tasks that must be done first.
    std::optional<std::vector<std::int32_t>> dependencies;
    std::vector<SerTaskAction> actions;
    // Some step of the script lets the player choose a decor.
    bool isVariationTask = false;
    // One more than the highest draw order among the dependencies; 0 until the story assigns it.
    std::int32_t drawOrder = 0;

    // IMapTask
    const std::optional<std::string>& groupId() const override { return groupId_; }
    std::int32_t tasksEditorId() const override { return tasksEditorId_; }
    std::int32_t prizeExperience() const override { return prizeExperience_; }
    const std::string& icon() const override { return icon_; }
    std::int32_t taskOrder() const override { return taskOrder_; }

    // ITask
    std::string taskId() const override { return getTaskId(tasksEditorId_); }
    std::string title() const override { return title_; }
    // A map task asks for no board items.
    const std::vector<MergeItemQuantity>& mergeItems() const override { return mergeItems_; }
    const std::vector<MergeItemQuantity>& prizeItems() const override { return prizeItems_; }
    std::int32_t prizeCoins() const override { return 0; }
    std::int32_t requiresCoins() const override { return requiresCoins_; }
    TaskType getTaskType() const override { return TaskType::WorldTask; }
    std::int32_t minExperienceLevel() const override { return minExperienceLevel_; }
    const std::string& getTaskTemplate(const TaskListTemplates& templates) const override {
        return templates.taskPopUpOneRowTemplate;
    }
    // 1 once any requirement is met.
    std::int32_t getTaskPopUpPriority(float finishProgress) const override { return finishProgress > 0 ? 1 : 0; }
    // "world.12-<title>".
    std::string analyticsName() const override { return taskId() + "-" + title_; }
    std::string analyticsType() const override { return "world"; }
    std::string toastIfCanNotFinishTask() const override;
    // The prize items, then the experience when there is any.
    std::vector<ExtendedMergeItemPrize> getPrizes() const override;

    void setGroupId(std::optional<std::string> value) { groupId_ = std::move(value); }
    void setTasksEditorId(std::int32_t value) { tasksEditorId_ = value; }
    void setPrizeExperience(std::int32_t value) { prizeExperience_ = value; }
    void setIcon(std::string value) { icon_ = std::move(value); }
    void setTaskOrder(std::int32_t value) { taskOrder_ = value; }
    void setTitle(std::string value) { title_ = std::move(value); }
    void setPrizeItems(std::vector<MergeItemQuantity> value) { prizeItems_ = std::move(value); }
    void setRequiresCoins(std::int32_t value) { requiresCoins_ = value; }
    void setMinExperienceLevel(std::int32_t value) { minExperienceLevel_ = value; }

    // The state paired with the server id; none without pairs or a match.
    std::optional<std::string> getStateByServerId(std::int32_t serverId) const;
    // The server id paired with the state; -1 without pairs or a match.
    std::int32_t getServerIdByState(const std::string& state) const;
    // The first decor-choice step of the script, or none.
    const SerTaskAction* getVariationTask() const;

    JSONObject toJSON() const override;
    // Also marks a variation task and logs each paid variant that has no price.
    void fromJSON(const JSONObject& obj) override;

    // Every field of the file, and the variation mark.
    bool operator==(const SerTask& other) const;

private:
    void logUnpricedPaidDecors() const;

    std::optional<std::string> groupId_;
    std::int32_t tasksEditorId_ = 0;
    std::int32_t prizeExperience_ = 0;
    std::string icon_;
    std::int32_t taskOrder_ = 0;
    std::string title_;
    std::vector<MergeItemQuantity> mergeItems_;
    std::vector<MergeItemQuantity> prizeItems_;
    std::int32_t requiresCoins_ = 0;
    std::int32_t minExperienceLevel_ = 0;
};

// A scripted scene played by its text id. JSON {"ti": text id, "a": script}; the map task's fields stay empty.
class SerCustomTask : public SerTask {
public:
    std::string customTaskId;

    std::string taskId() const override { return customTaskId; }

    JSONObject toJSON() const override;
    void fromJSON(const JSONObject& obj) override;

    bool operator==(const SerCustomTask& other) const {
        return customTaskId == other.customTaskId && actions == other.actions;
    }
};

}  // namespace bw
