#pragma once

#include "platform/devices/fake_store.h"
#include "session/api/api_v2.h"

namespace bw::test {

// Has the store stand-in's purchases charged on the client's game server for the scope's life, as the game's
// composition root has them charged.
class StoreChargeScope {
public:
    explicit StoreChargeScope(ApiV2& api) {
        devices::FakeStore::setCharge(
            [&api](std::string productId) { return api.chargeStorePurchase(std::move(productId)); });
    }
    ~StoreChargeScope() { devices::FakeStore::setCharge(nullptr); }
    StoreChargeScope(const StoreChargeScope&) = delete;
    StoreChargeScope& operator=(const StoreChargeScope&) = delete;
};

}  // namespace bw::test
