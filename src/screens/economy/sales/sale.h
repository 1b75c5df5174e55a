#pragma once

#include <cstdint>
#include <memory>

#include "core/time/backend_time.h"
#include "screens/economy/sales/sale_info.h"

namespace bw {

enum class SaleStatus : std::int32_t { Visible = 1, StandBy = 2, NotAvailable = 3 };

// One active offer.
class Sale {
public:
    Sale(std::shared_ptr<ISaleInfo> info, BackendTime endTime) : info(std::move(info)), endTime(endTime) {}

    std::shared_ptr<ISaleInfo> info;
    BackendTime endTime;

    // The end time lies before now (game-server milliseconds).
    bool isExpired() const { return endTime.asBackendTime() < BackendTime::Now().asBackendTime(); }
};

using SalePtr = std::shared_ptr<Sale>;

}  // namespace bw
