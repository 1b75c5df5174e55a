/*
 * Drives a ChooseDecorRoute with doubles in place of its map group, its pop-up and its services,
 * and records what the route asks of them. The constructor publishes a fresh record, builds a task
 * with six states and three variants, and installs services that answer from flags a test can
 * flip. start() hands these to the route, and approve() then selects a cell and approves it. What
 * happened is read from the recording vectors, the group, the pop-up and the purchases waiting in
 * the queue.
 */
#pragma once

#include "game/story/decor/task_decor_benefit_processor.h"
#include "screens/story/decor/choose_decor_route.h"

#include "game/content/worlds/player_all_worlds.h"
#include "record/pending/pending_action_parcel.h"
#include "screens/story/tasks/world_task_controller.h"
#include "support/engine_fixture.h"
#include "support/server/game_holders_scope.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace bw::test {

// The map group of the task: its states are "s11" .. "s16".
class FakeGroup : public IDecorMapGroup {
public:
    std::string currentState() const override { return state; }
    // Changes the state without counting a save. The highlight follows the latest effect, so a
    // call with an effect other than ColorHighlight turns it off again.
    void setCurrentState(const std::string& next, DecorAdditionalEffect effect, DecorAnimationStyle, bool) override {
        state = next;
        highlighted = effect == DecorAdditionalEffect::ColorHighlight;
    }
    // A save also ends the highlight, and saving the same state twice counts twice.
    void saveState(const std::string& saved) override {
        state = saved;
        highlighted = false;
        ++saves;
    }
    // Gives an icon for whatever state it is asked about: "s12" becomes "icons/s12".
    std::optional<std::string> stateIconSprite(const std::string& shown) const override { return "icons/" + shown; }

    std::string state = "s11";
    bool highlighted = false;
    int saves = 0;
};

class FakePopUp : public IChooseDecorPopUp {
public:
    void hide() override { ++hides; }
    void selectCell(std::size_t index) override { selected.push_back(index); }
    void setItemSelectConfirmed(bool confirmed) override { this->confirmed = confirmed; }
    // The crystals land inside the call, so no frame has to be stepped, and the callback already
    // sees the new total.
    void flyCrystals(std::int32_t amount, CallbackVoid landed) override {
        flown += amount;
        landed();
    }

    int hides = 0;
    std::vector<std::size_t> selected;
    bool confirmed = false;
    int flown = 0;
};

class ChooseDecorRouteTest : public test::EngineFixture {
protected:
    // queue is declared before holders, so it is built by the time it is passed here and outlives
    // it.
    ChooseDecorRouteTest() : holders(queue) {
        TaskDecorBenefitProcessor::install();
        queue.publishFreshRecord();
        // The loading task is held in a local while the engine steps it to its end, before the
        // test body starts.
        const async::Task<> loading = queue.pending.prepareForUse();
        stepUntilCompleted(loading);
        task = std::make_shared<SerTask>();
        task->setTasksEditorId(5);
        // Each state name is "s" plus its server id. approve() relies on that to get from an id to
        // a cell.
        task->serverIds =
            std::vector<SerTask::Pair>{{"s11", 11}, {"s12", 12}, {"s13", 13}, {"s14", 14}, {"s15", 15}, {"s16", 16}};
        variants.type = TaskActionType::ChangeStateChoose;
        variants.valInt1 = 11;
        variants.valInt2 = 12;
        variants.valInt3 = 13;
        // A fixed choice instead of chance: index 1 out of three candidates, index 0 for another
        // count.
        services.randomPick = [this](const SerTask&, std::size_t count) {
            ++picks;
            return std::optional<std::size_t>(count == 3 ? 1 : 0);
        };
        // Answers within the call, after noting the referer and the price, so `asked` also holds
        // the requests that are refused.
        services.ensureCrystals = [this](std::int32_t price, const PurchaseReferer& referer, CallbackSuccess done) {
            asked.push_back(referer.refererId + " " + std::to_string(price));
            done(enoughCrystals);
        };
        // The attempt is recorded before the answer, so a refused spending appears in `spent` too.
        services.spendCrystals = [this](const std::string& productId, std::int32_t amount) {
            spent.push_back(productId + " " + std::to_string(amount));
            return spendAccepted;
        };
        // Shares `asked` with the crystal requests, which keeps the order between the two kinds;
        // the "video " prefix tells them apart.
        services.showVideo = [this](const PurchaseReferer& referer, CallbackSuccess done) {
            asked.push_back("video " + referer.refererId);
            done(videoWatched);
        };
        services.logChooseDecor = [this](const SerTask&, std::int32_t serverId, AnalyticsPurchaseType type,
                                         std::int32_t amount) {
            logged.push_back(std::to_string(serverId) + " " + std::to_string(static_cast<int>(type)) + " " +
                             std::to_string(amount));
        };
    }
    // The services capture this fixture, and the vectors they write to are declared after route,
    // so by member order they would be destroyed before it. Letting go of the fixture's route here
    // comes ahead of that.
    ~ChooseDecorRouteTest() override { route.reset(); }

    // Builds the worlds anew on each call, so the controller is handed just the given tasks, under
    // the world name it was created with.
    void setRecord(std::vector<CompletedTask> tasks) {
        PlayerAllWorlds worlds;
        worlds.getOrCreateWorld("main").setCompletedTask(std::move(tasks));
        controller.onPlayerUpdated(worlds);
    }
    // Adds the states 14 and 15 as paid variants, for 30 and 45 crystals, next to the free choice
    // of 11 to 13. State 16 stays in neither group.
    void paid() {
        task->paidDecorOrder = std::vector<std::int32_t>{14, 15};
        task->paidDecorPrices = std::vector<SerTask::PricePair>{{14, 30}, {15, 45}};
    }
    // Starts the route; `open` opens its strip (the recording stand-in unless given).
    void start(TaskPricingMode mode = TaskPricingMode::FirstChoice,
               std::function<void(ChooseDecorRoute&)> open = nullptr) {
        ChooseDecorRouteBase::Params args;
        args.group = group;
        args.task = task;
        args.variants = variants;
        args.pricingMode = mode;
        args.worldTaskController = &controller;
        args.saveStateCallback = [this](std::int32_t serverId, TaskPricingMode) { stored.push_back(serverId); };
        // The strip is attached through the reference passed in, because `route` is not assigned
        // until startChooseDecore has returned.
        if (!open) open = [this](ChooseDecorRoute& opened) { opened.attachPopUp(&popup); };
        route = ChooseDecorRoute::startChooseDecore(
            args, [this] { ++continuations; }, std::move(open), services);
    }
    std::vector<PurchaseMode> modes() const {
        std::vector<PurchaseMode> result;
        for (const DecorVariantState& variant : route->args().decorVariants) result.push_back(variant.mode);
        return result;
    }
    std::vector<std::int32_t> prices() const {
        std::vector<std::int32_t> result;
        for (const DecorVariantState& variant : route->args().decorVariants) result.push_back(variant.price);
        return result;
    }
    // Counts the decor purchases among the pending actions and ignores other parcels; without a
    // holder the count is 0.
    std::size_t queuedPurchases() const {
        std::size_t count = 0;
        if (!queue.pending.holder()) return 0;
        for (const PendingActionParcel& parcel : queue.pending.holder()->pending_actions) {
            count += parcel.actionType == "world.tasks.buy-new-decor" ? 1 : 0;
        }
        return count;
    }
    // Selects the strip cell of the server id and approves it.
    void approve(std::int32_t serverId) {
        // approve(14) looks up the cell of "s14". It needs a route, so start() comes first.
        route->selectCell(route->getButtonId("s" + std::to_string(serverId)), DecorAnimationStyle::ChooseDecorPreview);
        route->onApproveDecor();
    }

    test::QueueFixture queue;
    test::GameHoldersScope holders;
    WorldTaskController controller{"main", "main"};
    SerTaskPtr task;
    SerTaskAction variants;
    std::shared_ptr<FakeGroup> group = std::make_shared<FakeGroup>();
    FakePopUp popup;
    ChooseDecorRoute::Services services;
    std::shared_ptr<ChooseDecorRoute> route;
    // The services read these flags when they are called, so a test can change an answer between
    // two approvals.
    bool enoughCrystals = true;
    bool spendAccepted = true;
    bool videoWatched = true;
    int picks = 0;
    int continuations = 0;
    std::vector<std::int32_t> stored;
    std::vector<std::string> asked;
    std::vector<std::string> spent;
    std::vector<std::string> logged;
};

}  // namespace bw::test
