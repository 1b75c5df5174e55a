/*
 * Gives callers one process-wide services object through a single slot. They get the installed
 * object or, while the slot is empty, a stateless fallback, so a reference comes back in either
 * case. The slot is read on each call, so a reference kept from earlier does not follow a later
 * install.
 */
#include "screens/economy/sales/sale_services.h"

namespace bw {

namespace {

class NoSaleServices final : public ISaleServices {
public:
    std::int32_t playerLevel() const override { return 0; }
    std::int32_t currentEnergy() const override { return 0; }
    std::optional<std::int32_t> doneMainTasks() const override { return std::nullopt; }
    std::optional<bool> isMainTaskDone(std::int32_t /*taskNumber*/) const override { return std::nullopt; }
    bool isDecorBought(const DecorId& /*decor*/) const override { return false; }
    std::optional<AnimalDecorSpend> animalDecorSpend() const override { return std::nullopt; }
    BackendTime playerCreated() const override { return BackendTime::Unknown(); }
    std::vector<SaleBoardEvent> activeBoardEvents() const override { return {}; }
    // The fallback drops both callbacks, so neither is called while it answers.
    void subscribeBoardEvents(ISubjectContext& /*context*/, std::function<void(const std::vector<std::string>&)>,
                              std::function<void(const std::vector<std::string>&)>) override {}
    void logOfferState(const std::string&, const std::string&, OfferState) override {}
    void logSalePurchase(const std::string&, const std::string&) override {}
    void createPopUp(const std::shared_ptr<ISaleInfo>& /*info*/, const std::shared_ptr<Sale>& /*sale*/,
                     std::function<void()> done) override {
        // Reports the end before returning, so a caller waiting for the presentation to close
        // still continues although nothing was opened.
        if (done) done();
    }
    std::optional<MiniRoute> customRoute(const std::string& /*saleId*/) const override { return std::nullopt; }
};

ISaleServices*& installedServices() {
    // The slot the composition root fills.
    static ISaleServices* installed = nullptr;
    return installed;
}

}  // namespace

ISaleServices& SaleServices::current() {
    // Stateless: what runs without installed services.
    static NoSaleServices none;
    ISaleServices* installed = installedServices();
    return installed ? *installed : none;
}

// The object must stay alive while it is in the slot, because current() dereferences the stored
// pointer.
void SaleServices::install(ISaleServices* services) {
    installedServices() = services;
}

bool SaleServices::isInstalled() {
    return installedServices() != nullptr;
}

}  // namespace bw
