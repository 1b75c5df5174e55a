/*
 * Keeps the device id in a function-local static and mirrors it to the key-value preferences.
 * Reading goes through the cache, while setting and removing change the cache first, then the
 * stored key, and end with a flush, so that memory and preferences agree.
 */
#include "record/auth/api_user_id.h"

#include "core/storage/key_value.h"
#include "core/time/time_utils_ms.h"
#include "platform/crypto/secure_random.h"
#include "platform/engine/log.h"

#include <fmt/format.h>

#include <optional>

namespace bw {

namespace {

// Both bounds have eight digits, so each number between them has eight as well.
constexpr std::int64_t kRandomPartFrom = 10'000'000;
constexpr std::int64_t kRandomPartTo = 90'000'000;
constexpr std::size_t kShownCharacters = 5;

std::optional<std::string>& cachedId() {
    static std::optional<std::string> id;  // The stored id as this process read or set it.
    return id;
}

}  // namespace

const std::string& ApiUserId::getUserDeviceId() {
    std::optional<std::string>& cached = cachedId();
    // The reference points into the cache, so copy the id to keep it past a later set or remove.
    if (cached) return *cached;
    std::string stored = KeyValue::readString(kStorageKey, "");
    if (stored.empty()) {
        stored = generateDeviceId();
        engine::Log::log("[DeviceID] Generate random Device ID=" + maskedDeviceId(stored));
        KeyValue::writeString(kStorageKey, stored);
        KeyValue::flush();
    }
    cached = std::move(stored);
    return *cached;
}

bool ApiUserId::hasDeviceId() {
    // Looks at the cache only: a stored id counts once it has been read or set in this process.
    return cachedId().has_value();
}

void ApiUserId::setUserDeviceId(std::string_view id) {
    cachedId() = std::string(id);
    KeyValue::writeString(kStorageKey, id);
    KeyValue::flush();
}

void ApiUserId::removeUserDeviceId() {
    cachedId().reset();
    KeyValue::deleteKey(kStorageKey);
    KeyValue::flush();
}

std::string ApiUserId::generateDeviceId() {
    return fmt::format("mb-{}-{}", crypto::randomInt(kRandomPartFrom, kRandomPartTo), TimeUtilsMS::DeviceNow());
}

std::string ApiUserId::maskedDeviceId(std::string_view id) {
    // "mb-12345678-1" becomes "mb-12***"; an id shorter than five characters is shown whole before
    // the stars.
    return std::string(id.substr(0, kShownCharacters)) + "***";
}

}  // namespace bw
