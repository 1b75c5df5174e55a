#pragma once

#include "core/json/json_support.h"

#include <string>
#include <string_view>

namespace bw {

// Where the store stand-in asks the game server to record a simulated charge.
inline constexpr std::string_view kStoreChargePath = "/api/store/charge/";

// A charge of one real-money product: {"productId"}.
class StoreChargeRequest : public IJsonSupport {
public:
    std::string productId;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

// The recorded charge: {"receiptId"}, the receipt a store purchase of the product is paid with once.
class StoreChargeResponse : public IJsonSupport {
public:
    std::string receiptId;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

}  // namespace bw
