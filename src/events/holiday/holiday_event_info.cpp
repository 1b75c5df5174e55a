/*
 * Supplies the default gifts, the active check and the summer holiday's date and names. The active
 * check rests on the holiday's own getStart plus a fixed duration, so a new holiday needs only its
 * start to be timed.
 */
#include "events/holiday/holiday_event_info.h"

#include <chrono>

#include "game/economy/wallet/booster.h"
#include "game/economy/wallet/boosters_balance_reader.h"

namespace bw {

std::string_view stateName(HolidayType type) {
    switch (type) {
        case HolidayType::Summer:
            return "Summer";
        case HolidayType::None:
            break;
    }
    return "";
}

std::vector<BonusGift> HolidayEventInfo::getGifts() const {
    std::vector<BonusGift> gifts(3);
    // Only the first of the three gifts sets unlimited energy; the others are given boosters
    // alone.
    gifts[0].unlimitedEnergy = UNLIM_LIVES_DEFAULT;
    BoostersBalanceReader::setBoosters(gifts[0], {{Booster::Supercharger, 1}});
    BoostersBalanceReader::setBoosters(gifts[1], {{Booster::Supercharger, 2}});
    BoostersBalanceReader::setBoosters(gifts[2], {{Booster::Supercharger, 2}, {Booster::Breakdown, 1}});
    return gifts;
}

bool HolidayEventInfo::isActive() const {
    if (!BackendTime::isTimeValid()) return false;
    const BackendTime now = BackendTime::BackendNow();
    return now >= getStart() && now < getEnd();
}

BackendTime SummerInfo::getStart() const {
    using namespace std::chrono;
    // Midnight of 24 July in local time; 345,600,000 ms later, four days on, getEnd gives 28 July.
    return BackendTime::createFromDeviceTime(LocalDateTime(local_days(year(1990) / July / 24)));
}

std::string SummerInfo::getHolidayName() const {
    return "the Holiday Summer";
}

std::string SummerInfo::getCurrencyName() const {
    return "flowers";
}

}  // namespace bw
