#pragma once

#include <string>
#include <string_view>

namespace bw {

// The device id, stored in the preferences under "UID5" and cached after its first read. A generated id is
// "mb-", an 8-digit number from the cryptographic generator, "-", then the device clock in milliseconds. It keys
// the enciphered store and the pending-action queue, and with the device salt it makes the log-in token, so
// it is a credential: logs show only its masked form.
class ApiUserId {
public:
    static constexpr std::string_view kStorageKey = "UID5";

    // The cached id; the first call reads "UID5" and, when it is missing or empty, generates an id, logs its
    // masked form, stores it and flushes the preferences.
    static const std::string& getUserDeviceId();
    static bool hasDeviceId();
    // Caches and stores the id and flushes (the developer profile switcher, before a reload).
    static void setUserDeviceId(std::string_view id);
    // Clears the cache, deletes "UID5" and flushes (developer log-out).
    static void removeUserDeviceId();

    static std::string generateDeviceId();
    // The first five characters followed by "***": enough to tell devices apart in a log, not to log in.
    static std::string maskedDeviceId(std::string_view id);
};

}  // namespace bw
