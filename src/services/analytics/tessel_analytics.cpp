/*
 * Switches the counters to the current player's document and saves them after each change. The key
 * marks whose counters are in memory.
 */
#include "services/analytics/tessel_analytics.h"

#include <exception>

#include "core/secure/secured_key_value.h"
#include "platform/engine/log.h"

namespace bw {

async::Task<> TesselAnalytics::init(std::shared_ptr<ITesselGameApi> gameApi) {
    const std::optional<std::string> playerId = gameApi ? gameApi->playerId() : std::nullopt;
    const std::string key = std::string(kKeyPrefix) + playerId.value_or("");
    if (fullKey_ == key) co_return;
    // Set before the wait, so a repeated call for this player returns early and a call for another
    // player replaces it.
    fullKey_ = key;
    store_ = AnalyticsStore();
    try {
        auto reading = SecuredKeyValue::readAsync<AnalyticsStore>(key);
        std::optional<AnalyticsStore> stored = co_await reading;
        // Another log-in may have changed the key during the wait; its counters must not be
        // overwritten by this late result.
        if (stored && fullKey_ == key) store_ = std::move(*stored);
    } catch (const std::exception& e) {
        engine::Log::error(std::string("[TesselAnalytics] The counters cannot be read, starting empty: ") + e.what());
    }
}

void TesselAnalytics::setDataKey(std::string_view key, std::int32_t value) {
    store_.setDataKey(key, value);
    if (fullKey_) SecuredKeyValue::writeAsyncLater(*fullKey_, store_);
}

}  // namespace bw
