/*
 * Adapts the time utilities to IServerTime: the reads ask BackendTime, while setting or
 * invalidating the time goes to the manager, which is started on first need.
 */
#include "record/services/backend_server_time.h"

#include "core/time/backend_time.h"
#include "core/time/backend_time_manager.h"

namespace bw {

namespace {

// Both writers go through here, so neither depends on an earlier start. The dereference relies on
// start() having set the instance.
BackendTimeManager& manager() {
    if (!BackendTimeManager::Instance()) BackendTimeManager::start();
    return *BackendTimeManager::Instance();
}

}  // namespace

BackendServerTime& BackendServerTime::game() {
    static BackendServerTime time;  // Stateless: an adapter over the time manager.
    return time;
}

std::int64_t BackendServerTime::backendNow() const {
    return BackendTime::BackendNow().timestamp();
}

std::int64_t BackendServerTime::deviceNow() const {
    return BackendTime::Now().timestamp();
}

bool BackendServerTime::isTimeValid() const {
    return BackendTime::isTimeValid();
}

void BackendServerTime::setBackendTime(std::int64_t backendTimeMs) {
    manager().setBackendTime(backendTimeMs);
}

// Starts the manager too when none is running, so this may be called before any time was set.
void BackendServerTime::markTimeAsInvalid() {
    manager().markTimeAsInvalid();
}

}  // namespace bw
