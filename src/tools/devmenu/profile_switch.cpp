/*
 * Changes the device id only after the old queue's delivery attempt has finished, then rekeys the
 * store and reloads the queue.
 */
#include "tools/devmenu/profile_switch.h"

#include "core/secure/secured_key_value.h"
#include "platform/engine/log.h"
#include "record/auth/api_user_id.h"
#include "record/pending/api_pending_actions.h"

namespace bw {

async::Task<> switchToProfile(ApiPendingActions& queue, std::optional<std::string> deviceId) {
    auto delivering = queue.deliverPendingActions(ApiPendingActions::kDeliveryTimeoutSeconds);
    if (!co_await delivering) {
        engine::Log::warning("Profile switch: the current profile's queue was not delivered; it stays stored for it");
    }
    if (deviceId) {
        ApiUserId::setUserDeviceId(*deviceId);
    } else {
        ApiUserId::removeUserDeviceId();
    }
    // Has to follow the id change, since the id is read back here, and precede the reload.
    SecuredKeyValue::init(ApiUserId::getUserDeviceId());
    auto loading = queue.reloadForCurrentDevice();
    co_await loading;
}

}  // namespace bw
