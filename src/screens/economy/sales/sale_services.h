#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/time/backend_time.h"
#include "game/economy/wallet/decor_id.h"
#include "shell/routes/route.h"

namespace bw {

class ISaleInfo;
class ISubjectContext;
class Sale;

enum class OfferState : std::int32_t { Conversion = 0, ShowOffer = 1 };

// A running live event with its own board, as the travel-event offer reads it.
struct SaleBoardEvent {
    std::string eventId;
    BackendTime startTime;
    BackendTime endTime;
    bool isActive = false;
};

// Spending on animal decorations, from analytics' accumulated player information.
struct AnimalDecorSpend {
    std::int64_t coins = 0;
    std::int64_t crystals = 0;
};

// What the offers read and reach of higher subsystems: the player's level and energy, the main world's tasks,
// the live events, analytics and the offers' screens. The start-up installs the game's; none installed
// answers level 0, no energy, no tasks, no events, and opens nothing.
class ISaleServices {
public:
    virtual ~ISaleServices() = default;

    virtual std::int32_t playerLevel() const = 0;
    virtual std::int32_t currentEnergy() const = 0;
    // None while the main world has no task controller.
    virtual std::optional<std::int32_t> doneMainTasks() const = 0;
    virtual std::optional<bool> isMainTaskDone(std::int32_t taskNumber) const = 0;
    virtual bool isDecorBought(const DecorId& decor) const = 0;
    virtual std::optional<AnimalDecorSpend> animalDecorSpend() const = 0;
    // The player record's creation time.
    virtual BackendTime playerCreated() const = 0;

    virtual std::vector<SaleBoardEvent> activeBoardEvents() const = 0;
    // Calls back, within the context, with the offer ids of each board event that finished or was extended.
    virtual void subscribeBoardEvents(ISubjectContext& context,
                                      std::function<void(const std::vector<std::string>&)> finished,
                                      std::function<void(const std::vector<std::string>&)> extended) = 0;

    virtual void logOfferState(const std::string& offerId, const std::string& purchaseId, OfferState state) = 0;
    virtual void logSalePurchase(const std::string& saleId, const std::string& purchaseId) = 0;

    // Opens the offer's presentation; done is called when it ends.
    virtual void createPopUp(const std::shared_ptr<ISaleInfo>& info, const std::shared_ptr<Sale>& sale,
                             std::function<void()> done) = 0;
    // The offer's own launch mini-route, or none.
    virtual std::optional<MiniRoute> customRoute(const std::string& saleId) const = 0;
};

class SaleServices {
public:
    static ISaleServices& current();
    // Not owned; nullptr uninstalls.
    static void install(ISaleServices* services);
    // False while current() answers with the stand-in.
    static bool isInstalled();
};

}  // namespace bw
