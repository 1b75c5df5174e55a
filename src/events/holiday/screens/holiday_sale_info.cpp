/*
 * Defines when the holiday sale can run and how long it has left. The constructor fixes the
 * window, the start check compares local time with it, and the duration is measured to its end.
 */
#include "events/holiday/screens/holiday_sale_info.h"

#include <chrono>

#include "core/translation/translation.h"
#include "screens/economy/sales/sale_manager.h"

namespace bw {

HolidaySaleInfo::HolidaySaleInfo() {
    using namespace std::chrono;
    // Zoneless local times, spanning 108 hours from start to end.
    START_DATE_TIME = local_days{year{2019} / December / 23} + hours{9};
    END_DATE_TIME = local_days{year{2019} / December / 27} + hours{21};
}

std::string HolidaySaleInfo::getSaleTitle() const {
    return Translation::_("Holiday Sale");
}

std::optional<std::string> HolidaySaleInfo::getSaleIconTitle() const {
    return Translation::_("Sale!");
}

// The start is inclusive and the end exclusive: 27 December 20:59 still passes, 21:00 does not.
// The level is checked last, once the dates match.
bool HolidaySaleInfo::isStartConditionFullFilled() {
    const LocalDateTime local = TimeUtilsMS::getLocalTime(BackendTime::Now().asDeviceTime());
    return local >= START_DATE_TIME && local < END_DATE_TIME && SaleManager::levelIsAppropriate();
}

// Worked out anew on each call: 24 hours remain at 21:00 on 26 December, and the result turns
// negative after the end.
std::int64_t HolidaySaleInfo::getDuration() const {
    return TimeUtilsMS::getTime(END_DATE_TIME) - BackendTime::Now().asDeviceTime();
}

std::optional<SaleLimit> HolidaySaleInfo::saleLimits() const {
    return SaleManager::smallSalesLimit();
}

}  // namespace bw
