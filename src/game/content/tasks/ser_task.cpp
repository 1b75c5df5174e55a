/*
 * Converts map tasks, custom tasks and their server id pairs to and from JSON, and answers queries
 * on the pairs, prizes and script. Reading a map task fills its fields first, then derives the
 * variation mark from the script and checks the paid decors against their prices. Optional lists
 * stay unset when their key is absent. The draw order is neither written nor read here, since it
 * depends on the other tasks of the story.
 */
#include "game/content/tasks/ser_task.h"

#include <algorithm>
#include <tuple>

#include <fmt/format.h>

#include "core/translation/translation.h"
#include "platform/engine/log.h"

namespace bw {

namespace {

template <class T>
void setWhenNotEmpty(JSONObject& obj, std::string_view key, const std::optional<std::vector<T>>& list) {
    if (list && !list->empty()) obj.set(key, *list);
}

// Overload resolution prefers this non-template version for lists of integers, which go through
// JSONArray::toArray; lists of records take the template above.
void setWhenNotEmpty(JSONObject& obj, std::string_view key, const std::optional<std::vector<std::int32_t>>& list) {
    if (list && !list->empty()) obj.set(key, JSONArray::toArray(*list));
}

// Keeps an absent key apart from an empty list. The difference is lost on a write, because
// setWhenNotEmpty omits both, so an empty list comes back unset and the two tasks compare unequal.
template <JsonReadableRecord T>
std::optional<std::vector<T>> readWhenPresent(const JSONObject& obj, std::string_view key) {
    std::optional<JSONArray> array = obj.getArray(key);
    if (!array) return std::nullopt;
    return JSONArray::read<T>(array);
}

std::optional<std::vector<std::int32_t>> readIntsWhenPresent(const JSONObject& obj, std::string_view key) {
    std::optional<JSONArray> array = obj.getArray(key);
    if (!array) return std::nullopt;
    return JSONArray::readInt(array);
}

}  // namespace

JSONObject SerTaskStatePair::toJSON() const {
    JSONObject obj;
    obj.set("st", stateId);
    obj.set("se", serverId);
    return obj;
}

void SerTaskStatePair::fromJSON(const JSONObject& obj) {
    stateId = obj.getString("st").value_or("");
    serverId = obj.getInt("se");
}

JSONObject SerTaskPricePair::toJSON() const {
    JSONObject obj;
    obj.set("se", serverId);
    obj.set("pr", price);
    return obj;
}

void SerTaskPricePair::fromJSON(const JSONObject& obj) {
    serverId = obj.getInt("se");
    price = obj.getInt("pr");
}

std::string SerTask::getTaskId(std::int32_t tasksEditorId) {
    return fmt::format("world.{}", tasksEditorId);
}

// Works byte by byte, which leaves multi-byte UTF-8 characters whole, as their bytes never equal
// these control characters. "Old\r\nBarn" becomes "Old Barn".
std::string SerTask::flattenTitle(const std::string& title) {
    std::string flat;
    flat.reserve(title.size());
    for (const char c : title) {
        if (c == '\n') {
            flat.push_back(' ');
        } else if (c != '\r' && c != '\t') {
            flat.push_back(c);
        }
    }
    return flat;
}

std::string SerTask::toastIfCanNotFinishTask() const {
    return Translation::_("This task requires more money");
}

std::vector<ExtendedMergeItemPrize> SerTask::getPrizes() const {
    std::vector<ExtendedMergeItemPrize> prizes = ExtendedMergeItemPrizeExtensions::convertToExtendedPrize(prizeItems_);
    // The experience entry has a null item, so callers must check the item before using it.
    if (prizeExperience_ > 0) prizes.push_back({nullptr, prizeExperience_});
    return prizes;
}

std::optional<std::string> SerTask::getStateByServerId(std::int32_t serverId) const {
    if (!serverIds) return std::nullopt;
    // With duplicate server ids the first pair wins; getServerIdByState does the same for
    // duplicate states.
    for (const Pair& pair : *serverIds) {
        if (pair.serverId == serverId) return pair.stateId;
    }
    return std::nullopt;
}

std::int32_t SerTask::getServerIdByState(const std::string& state) const {
    if (!serverIds) return -1;
    for (const Pair& pair : *serverIds) {
        if (pair.stateId == state) return pair.serverId;
    }
    return -1;
}

const SerTaskAction* SerTask::getVariationTask() const {
    for (const SerTaskAction& action : actions) {
        if (action.type == TaskActionType::ChangeStateChoose) return &action;
    }
    return nullptr;
}

JSONObject SerTask::toJSON() const {
    JSONObject obj;
    obj.set("ti", tasksEditorId_);
    // Flattened only in the output: title_ keeps its line breaks, so a task with a multi-line
    // title differs from its own copy read back.
    obj.set("t", flattenTitle(title_));
    obj.set("i", icon_);
    obj.set("to", taskOrder_);
    // The test is for above zero, so a negative level is omitted as well; the experience and coins
    // below follow the same rule.
    if (minExperienceLevel_ > 0) obj.set("mel", minExperienceLevel_);
    if (groupId_) obj.set("gi", *groupId_);
    setWhenNotEmpty(obj, "si", serverIds);
    setWhenNotEmpty(obj, "pdp", paidDecorPrices);
    setWhenNotEmpty(obj, "pdo", paidDecorOrder);
    setWhenNotEmpty(obj, "d", dependencies);
    if (!actions.empty()) obj.set("a", actions);
    if (!prizeItems_.empty()) obj.set("pi", prizeItems_);
    if (prizeExperience_ > 0) obj.set("pe", prizeExperience_);
    if (requiresCoins_ > 0) obj.set("rc", requiresCoins_);
    return obj;
}

void SerTask::fromJSON(const JSONObject& obj) {
    tasksEditorId_ = obj.getInt("ti");
    title_ = obj.getString("t").value_or("");
    icon_ = obj.getString("i").value_or("");
    taskOrder_ = obj.getInt("to");
    minExperienceLevel_ = obj.getInt("mel");
    groupId_ = obj.getString("gi");
    serverIds = readWhenPresent<Pair>(obj, "si");
    paidDecorPrices = readWhenPresent<PricePair>(obj, "pdp");
    paidDecorOrder = readIntsWhenPresent(obj, "pdo");
    dependencies = readIntsWhenPresent(obj, "d");
    actions = JSONArray::read<SerTaskAction>(obj.getArray("a"));
    prizeItems_ = JSONArray::read<MergeItemQuantity>(obj.getArray("pi"));
    prizeExperience_ = obj.getInt("pe");
    requiresCoins_ = obj.getInt("rc");
    // Needs the actions read above, as getVariationTask searches them. Changing the actions later
    // doesn't update the mark.
    isVariationTask = getVariationTask() != nullptr;
    // Runs last because it needs the prices, the offer order and the editor id for its message.
    logUnpricedPaidDecors();
}

// Only reports: the unpriced decor stays in the offer order. With the order 21, 22 and a price for
// 21 alone, one error names 22.
void SerTask::logUnpricedPaidDecors() const {
    if (!paidDecorOrder) return;
    for (const std::int32_t serverId : *paidDecorOrder) {
        const bool priced =
            paidDecorPrices && std::any_of(paidDecorPrices->begin(), paidDecorPrices->end(),
                                           [serverId](const PricePair& p) { return p.serverId == serverId; });
        if (!priced) {
            engine::Log::error(
                fmt::format("[SerTask] Task {} offers the paid decor {} without a price", taskId(), serverId));
        }
    }
}

// Leaves out drawOrder, so a task equals its copy whether or not the story has assigned orders.
// std::tie compares through references and copies no lists.
bool SerTask::operator==(const SerTask& other) const {
    const auto fields = [](const SerTask& t) {
        return std::tie(t.tasksEditorId_, t.title_, t.icon_, t.taskOrder_, t.minExperienceLevel_, t.groupId_,
                        t.serverIds, t.paidDecorPrices, t.paidDecorOrder, t.dependencies, t.actions, t.prizeItems_,
                        t.prizeExperience_, t.requiresCoins_, t.isVariationTask);
    };
    return fields(*this) == fields(other);
}

// Replaces the map task's writer entirely: "ti" holds a text here, not a number, and no other map
// task keys are written.
JSONObject SerCustomTask::toJSON() const {
    JSONObject obj;
    obj.set("ti", customTaskId);
    if (!actions.empty()) obj.set("a", actions);
    return obj;
}

// Doesn't call the base reader, so isVariationTask is left as it was even if the script has a
// decor choice; getVariationTask still finds that step.
void SerCustomTask::fromJSON(const JSONObject& obj) {
    customTaskId = obj.getString("ti").value_or("");
    actions = JSONArray::read<SerTaskAction>(obj.getArray("a"));
}

}  // namespace bw
