/*
 * Converts timestamps between the device clock and the server clock with the single offset held by
 * BackendTimeManager. Arithmetic goes through asBackendTime and yields server-mode values, while
 * calendar work goes through toDeviceDate and so through asDeviceTime. The offset is read at each
 * conversion and not kept in the value, so the same value can convert differently once a new
 * server time arrives.
 */
#include "core/time/backend_time.h"

#include <algorithm>

#include "core/time/backend_time_manager.h"
#include "platform/engine/log.h"

namespace bw {
namespace {

// Device time minus server time, with the error line when game time is not valid.
std::int64_t offsetForConversion() {
    if (!BackendTime::isTimeValid()) engine::Log::error("[BackendTime] Reading time when it is invalid");
    const BackendTimeManager* manager = BackendTimeManager::Instance();
    // Before the manager is started the offset is 0, so both clocks count as equal.
    return manager ? manager->backendTimeToDeviceTime().value() : 0;
}

std::chrono::local_days localDay(const BackendTime& time) {
    return std::chrono::floor<std::chrono::days>(time.toDeviceDate());
}

}  // namespace

BackendTime BackendTime::Now() {
    return {TimeMode::DeviceTime, TimeUtilsMS::DeviceNow()};
}

BackendTime BackendTime::BackendNow() {
    return createFromBackendTime(Now().asBackendTime());
}

BackendTime BackendTime::createFromDeviceTime(UtcDateTime date) {
    return {TimeMode::DeviceTime, TimeUtilsMS::getTime(date)};
}

BackendTime BackendTime::createFromDeviceTime(LocalDateTime date) {
    return {TimeMode::DeviceTime, TimeUtilsMS::getTime(date)};
}

bool BackendTime::isTimeValid() {
    const BackendTimeManager* manager = BackendTimeManager::Instance();
    return manager && manager->isTimeValid();
}

std::int64_t BackendTime::asBackendTime() const {
    // Unknown stays 0 and a server-mode value needs no offset, so neither logs the error. With an
    // offset of 5000, device time 105000 gives 100000.
    if (timestamp_ == 0 || mode_ == TimeMode::BackendTime) return timestamp_;
    return timestamp_ - offsetForConversion();
}

std::int64_t BackendTime::asDeviceTime() const {
    if (timestamp_ == 0 || mode_ == TimeMode::DeviceTime) return timestamp_;
    return timestamp_ + offsetForConversion();
}

LocalDateTime BackendTime::toDeviceDate() const {
    return TimeUtilsMS::getLocalTime(asDeviceTime());
}

BackendTime BackendTime::deviceNextDayTime() {
    // The day is added to the local date before the conversion to UTC, so it is a calendar day and
    // not a fixed 24 hours.
    return createFromDeviceTime(LocalDateTime(localDay(Now()) + std::chrono::days(1)));
}

BackendTime BackendTime::operator+(std::int64_t ms) const {
    return createFromBackendTime(std::max<std::int64_t>(asBackendTime() + ms, 0));
}

BackendTime BackendTime::operator-(std::int64_t ms) const {
    // A result below 0 becomes 0, which reads as unknown: 300 minus 500 gives 0.
    return createFromBackendTime(std::max<std::int64_t>(asBackendTime() - ms, 0));
}

int BackendTime::CompareTo(const BackendTime& other) const {
    const auto order = *this <=> other;
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

bool BackendTime::isSameDeviceDay(const BackendTime& a, const BackendTime& b) {
    if (a.timestamp() <= 0 || b.timestamp() <= 0) return false;
    return localDay(a) == localDay(b);
}

}  // namespace bw
