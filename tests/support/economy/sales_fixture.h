#pragma once

#include <string>
#include <vector>

#include "screens/economy/sales/sale_manager.h"
#include "support/economy/economy_fixture.h"
#include "support/economy/offer_fakes.h"
#include "support/log_capture.h"

namespace bw::test {

// The economy fixture with a fake price list and store holding every offer's product, fake sale services, and
// none of the engine's stored keys. The engine starts fresh in every test.
class SalesFixture : public EconomyFixture {
protected:
    static constexpr std::int64_t kHour = 3'600'000;

    SalesFixture();
    ~SalesFixture() override;

    // A new engine, initialised, with its restore run.
    SaleManager& startEngine();
    // Drops the engine as a re-login or a new process does, and starts a new one over the same stored data.
    SaleManager& restartEngine();
    SaleManager& engine() { return SaleManager::Instance(); }
    SaleHistory history() { return readSaleHistory(record()); }
    std::vector<std::string> activeIds();
    void advance(std::int64_t ms) { loop.clock->shiftWallClockMs(ms); }
    static BackendTime now() { return BackendTime::Now(); }
    // Replaces the record's history, as the game server's answer would.
    void storeHistory(const SaleHistory& sales);

    test::LogCapture log;
    FakeOfferStore store;
    FakeSaleServices services;
};

}  // namespace bw::test
