#pragma once

#include "platform/devices/social/sign_in_service_stand_in.h"
#include "platform/engine/component.h"

#include <memory>

namespace bw {

// Owns the platform's sign-in manager and pumps it every frame; its object survives scene loads.
class AppleLogInHost : public engine::Component {
public:
    // A new root object "[AppleLogInHost]" kept across scene loads, with its host.
    static AppleLogInHost* create();

    // None where the platform does not support the sign-in service.
    devices::SignInServiceManager* manager() const { return manager_.get(); }

    void awake() override;
    void update() override;

private:
    std::unique_ptr<devices::SignInServiceManager> manager_;
};

}  // namespace bw
