#pragma once

#include <string>
#include <vector>

#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "core/time/backend_time.h"

namespace bw {

// One active offer as the restart record keeps it.
class SaleRestartInfo : public JSONSupport {
public:
    std::string saleId;
    // The offer's end time (game-server milliseconds).
    BackendTime timeTillSaleEnd;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

// The active offers in active-list order ("sm.sale_restart_info" of the enciphered store).
class SaleRestartInfoContainer : public JSONSupport {
public:
    std::vector<SaleRestartInfo> salesInfoList;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

}  // namespace bw
