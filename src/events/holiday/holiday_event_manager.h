#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/callbacks/signals.h"
#include "core/runtime/manager.h"
#include "events/holiday/holiday_event_info.h"
#include "game/content/tasks/task_paid_decor_item.h"

namespace bw {

// The holidays of the game and the current one, whose type is kept in the preferences. No holiday starts in
// this build and no currency, gift or bought decoration is kept: those answers are constant.
class HolidayEventManager : public ManagerInstance<HolidayEventManager> {
public:
    static constexpr std::string_view CURRENT_HOLIDAY_STORAGE = "holidayManager.holidayId";
    static constexpr std::int32_t MAX_GIFT_ID = 3;

    HolidayEventManager();

    static bool isFeatureEnabled();
    static void relogin() { dropInstance(); }

    void init() { initHolidayUsingCachedId(); }
    // Takes the stored holiday, and forgets it (stored too) while the switch is off or the holiday is over.
    void initHolidayUsingCachedId();

    const HolidayEventInfoPtr& holiday() const { return holiday_; }
    void setHoliday(HolidayEventInfoPtr holiday) { holiday_ = std::move(holiday); }
    std::int32_t holidayId() const { return holidayId_; }
    const std::map<HolidayType, HolidayEventInfoPtr>& holidays() const { return holidays_; }

    HolidayEventInfoPtr getActiveHoliday() const;
    bool startHoliday() const;
    static bool canStartHoliday(const HolidayEventInfo& /*info*/) { return false; }
    // Milliseconds to the current holiday's end; 0 without one or once it is over.
    std::int64_t getRemainingTime() const;
    bool isHolidayActive() const { return isFeatureEnabled() && getRemainingTime() > 0; }
    bool doesHolidayLast() const { return getRemainingTime() > 0; }

    // The current holiday's; without one: unknown, None, empty names and no gifts.
    BackendTime getActiveHolidayEndTimestamp() const;
    HolidayType getActiveHolidayType() const;
    std::string getActiveHolidayName() const;
    std::string getActiveHolidayCurrencyName() const;
    std::vector<BonusGift> getActiveHolidayGifts() const;

    // The paid decorations of the holiday's story days, in story order.
    static std::vector<TaskPaidDecorItem> getPaidDecorByHoliday(const HolidayEventInfo& info);
    // The current holiday's: those not paid for first, then the paid ones.
    std::vector<TaskPaidDecorItem> getSortedFromBoughtToNotBoughtActiveHolidayPaidDecor() const;
    static std::int32_t getHolidayCurrencyByCoins(std::int32_t coins);

    static float getActiveHolidayDecorPercent() { return 0.0f; }
    static void buyDecorForTask(std::int32_t /*taskId*/, std::int32_t /*serverId*/) {}

    SignalInt signalOnCurrencyUpdated;

private:
    void setHolidayId(std::int32_t id);

    HolidayEventInfoPtr holiday_;
    std::int32_t holidayId_ = 0;
    std::map<HolidayType, HolidayEventInfoPtr> holidays_;
};

}  // namespace bw
