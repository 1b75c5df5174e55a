/*
 * Keeps the current holiday as a pair: an id saved in the preferences and the holiday object found
 * for it. The constructor only loads the id, so initHolidayUsingCachedId has to run before the
 * getters report a holiday, unless setHoliday supplies one. The getters then answer from that
 * object, while getActiveHoliday searches the known holidays by the clock alone. Paid decorations
 * are gathered from the holiday story.
 */
#include "events/holiday/holiday_event_manager.h"

#include <algorithm>

#include "config/game_features.h"
#include "core/storage/key_value.h"
#include "game/content/tasks/paid_holiday_decor_action_utils.h"
#include "game/content/tasks/world_story_data.h"
#include "record/holders/api.h"

namespace bw {

HolidayEventManager::HolidayEventManager()
    : holidayId_(KeyValue::readInt(CURRENT_HOLIDAY_STORAGE, 0)),
      holidays_{{HolidayType::Summer, std::make_shared<SummerInfo>()}} {}

bool HolidayEventManager::isFeatureEnabled() {
    return GameFeatures::holidayEventFeature();
}

void HolidayEventManager::initHolidayUsingCachedId() {
    const auto found = holidays_.find(static_cast<HolidayType>(holidayId_));
    // An id of 0, or one with no entry in holidays_, ends here and leaves holiday_ as it was.
    if (found == holidays_.end()) return;
    // Set before the check below because getRemainingTime reads holiday_ and gives 0 without it.
    holiday_ = found->second;
    if (!isFeatureEnabled() || getRemainingTime() <= 0) {
        setHolidayId(0);
        holiday_ = nullptr;
    }
}

void HolidayEventManager::setHolidayId(std::int32_t id) {
    if (id == holidayId_) return;
    holidayId_ = id;
    KeyValue::writeInt(CURRENT_HOLIDAY_STORAGE, id);
}

HolidayEventInfoPtr HolidayEventManager::getActiveHoliday() const {
    for (const auto& [type, info] : holidays_) {
        if (info->isActive()) return info;
    }
    return nullptr;
}

bool HolidayEventManager::startHoliday() const {
    return false;
}

std::int64_t HolidayEventManager::getRemainingTime() const {
    // isActive is also false before the start and while backend time isn't valid, so the answer is
    // 0 then too.
    if (!holiday_ || !holiday_->isActive()) return 0;
    return std::max<std::int64_t>(
        (holiday_->getStart() + HolidayEventInfo::DEFAULT_DURATION).timeSince(BackendTime::BackendNow()), 0);
}

BackendTime HolidayEventManager::getActiveHolidayEndTimestamp() const {
    return holiday_ ? holiday_->getStart() + HolidayEventInfo::DEFAULT_DURATION : BackendTime::Unknown();
}

HolidayType HolidayEventManager::getActiveHolidayType() const {
    return holiday_ ? holiday_->getType() : HolidayType::None;
}

std::string HolidayEventManager::getActiveHolidayName() const {
    return holiday_ ? holiday_->getHolidayName() : std::string();
}

std::string HolidayEventManager::getActiveHolidayCurrencyName() const {
    return holiday_ ? holiday_->getCurrencyName() : std::string();
}

std::vector<BonusGift> HolidayEventManager::getActiveHolidayGifts() const {
    return holiday_ ? holiday_->getGifts() : std::vector<BonusGift>();
}

std::vector<TaskPaidDecorItem> HolidayEventManager::getPaidDecorByHoliday(const HolidayEventInfo& info) {
    std::vector<TaskPaidDecorItem> items;
    const SerAllTasksPtr story = WorldStoryData::holidayTasks();
    for (const std::int32_t dayId : info.getDayIds()) {
        // By the day's own id: the story's day index is keyed by task id.
        const auto day = std::find_if(story->days.begin(), story->days.end(),
                                      [dayId](const SerTaskDayPtr& candidate) { return candidate->dayId == dayId; });
        // A day id the story lacks is skipped, and the other days still count.
        if (day == story->days.end()) continue;
        for (const SerTaskPtr& task : (*day)->tasks) {
            if (!task->paidDecorOrder) continue;
            // One item for each server id: a task whose order lists 4 and 9 gives two items with
            // the same task id.
            for (const std::int32_t serverId : *task->paidDecorOrder)
                items.push_back({task->tasksEditorId(), serverId});
        }
    }
    return items;
}

std::vector<TaskPaidDecorItem> HolidayEventManager::getSortedFromBoughtToNotBoughtActiveHolidayPaidDecor() const {
    if (!holiday_) return {};
    std::vector<TaskPaidDecorItem> items = getPaidDecorByHoliday(*holiday_);
    const Player* player = Api::canBuildInstance() ? Api::Instance().currentPlayer().get() : nullptr;
    // Unpaid items move to the front, and stability keeps story order in both halves: paid A,
    // unpaid B, paid C, unpaid D becomes B, D, A, C.
    std::stable_partition(items.begin(), items.end(), [player](const TaskPaidDecorItem& item) {
        return !PaidHolidayDecorActionUtils::hasPlayerPaidHolidayDecor(player, item.taskId, item.serverId);
    });
    return items;
}

std::int32_t HolidayEventManager::getHolidayCurrencyByCoins(std::int32_t coins) {
    // The cast drops the fraction: 12 coins make 4.8, so 4, and 2 coins make 0.8, so 0.
    return static_cast<std::int32_t>(static_cast<float>(coins) * 0.4f);
}

}  // namespace bw
