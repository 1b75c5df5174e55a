/*
 * Compares each developer setting with the exact text "on" at every call, so a missing setting or
 * another spelling such as "On" counts as off.
 */
#include "config/dev_registrations.h"

#include "platform/engine/settings.h"

namespace bw {

#if BW_DEV_BUILD
bool DevRegistrations::dailyTasks() {
    return engine::Settings::get("dev.dailyTasks").value_or("") == "on";
}

bool DevRegistrations::interstitialVideos() {
    return engine::Settings::get("dev.interstitialVideos").value_or("") == "on";
}

bool DevRegistrations::crossPromo() {
    return engine::Settings::get("dev.crossPromo").value_or("") == "on";
}
#endif

}  // namespace bw
