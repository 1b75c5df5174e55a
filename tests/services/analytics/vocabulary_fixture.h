/*
 * Sets up the game's holders, a fresh player record and two real providers, then offers readers
 * that turn the shared journal into short comparable texts. A test does its setup, calls
 * clearJournal, acts, and then reads events, milestones or DeltaDNA records written since that
 * mark. The managers and SDK wrappers are process-wide, so the constructor and the destructor both
 * reset them. The readers build on one another, from journal lines to parcels to event texts.
 */
#pragma once

#include "analytics_fixture.h"
#include "config/game_features.h"
#include "core/json/json_array.h"
#include "core/storage/key_value.h"
#include "game/economy/wallet/payments_manager.h"
#include "platform/engine/routine.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/delta_dna/delta_dna_sdk.h"
#include "services/analytics/first_session.h"
#include "services/analytics/providers/statistics2_adjust.h"
#include "services/analytics/providers/statistics2_devtodev.h"
#include "services/analytics/tessel_analytics.h"
#include "support/server/game_holders_scope.h"
#include "support/server/server_fixture.h"

#include <memory>
#include <string>
#include <vector>

namespace bw::test {

// The analytics vocabulary over the game's holders with a fresh record: the facade reaches the DevToDev
// provider (its parcels are the journal's facade lines) and the Adjust provider (milestones); DeltaDNA records
// through the fixture's SDK stand-in.
class VocabularyFixture : public AnalyticsFixture {
protected:
    // 24 * 60 * 60 * 1000 milliseconds, for moving times by whole days.
    static constexpr std::int64_t kDayMs = 86400000;

    // The record has to be published before record() is used, as that dereferences the current
    // player. Providers are added before init, with DevToDev first, so a facade call reaches it
    // ahead of Adjust.
    VocabularyFixture() {
        stepUntilCompleted(queue.pending.prepareForUse());
        queue.publishFreshRecord();
        // Starts the player's age at zero, so that tests about days since creation begin from a
        // known point.
        record().created = BackendTime::BackendNow().asBackendTime();
        DeltaDnaSdk::resetForTests(&plugins.deltaDna);
        FirstSession::resetForTests();
        AnalyticsManager::relogin();
        TesselAnalytics::relogin();
        PaymentsManager::installForTests(nullptr);
        PaymentsManager::hasSandboxTransactions().setValue(false);
        Statistics2::addProvider(std::make_shared<Statistics2_DevToDev>(
            "app-id", "app-secret", DevToDevCommon(senderTo(DevToDevCommon::JAVA_CLASS_NAME))));
        Statistics2::addProvider(std::make_shared<Statistics2_Adjust>(adjustConfig(), plugins.adjust));
        Statistics2::init();
    }
    // Runs while queue and holders still exist, so the subscriptions are dropped before the
    // objects behind them are destroyed.
    ~VocabularyFixture() override {
        queue.localApi.ManagersContext().unsubscribeAll();
        AnalyticsManager::relogin();
        TesselAnalytics::relogin();
        PaymentsManager::installForTests(nullptr);
        PaymentsManager::hasSandboxTransactions().setValue(false);
        DeltaDnaSdk::resetForTests();
        FirstSession::resetForTests();
    }

    // Tokens are built from the names, for example "tok-adjust:Task5", so each configured event
    // has a distinct one.
    static Statistics2_Adjust::Config adjustConfig() {
        Statistics2_Adjust::Config config{true, "app-token", {}};
        for (const char* name : {"adjust:Energy140", "adjust:Energy220", "adjust:Energy340", "adjust:Energy580",
                                 "adjust:Day3.Retention", "adjust:Day7.Retention", "adjust:Task5", "adjust:Task10",
                                 "adjust:Rewarded5", "adjust:Rewarded15", "adjust:SpeedUp3", "adjust:PurchaseFailed"})
            config.events.push_back({name, std::string("tok-") + name, false});
        return config;
    }

    // Valid only while a current player is published, which the constructor takes care of.
    Player& record() { return *queue.api.currentPlayer(); }
    AnalyticsManager& manager() { return AnalyticsManager::Instance(); }
    // Runs the manager's start-up to its end.
    void startManager() { stepUntilCompleted(awaitRoutine(manager().init())); }
    // Wraps a routine in a task so that stepUntilCompleted can drive it. The routine is taken by
    // value because the coroutine outlives the call expression; a reference to the temporary would
    // dangle.
    static async::Task<> awaitRoutine(engine::Routine routine) { co_await std::move(routine); }

    // Later reads see only what comes after this point.
    void clearJournal() { mark_ = plugins.journal.lines().size(); }
    // The journal lines since the last clearJournal, each as an object.
    std::vector<JSONObject> journalSinceMark() const {
        const std::vector<std::string> lines = plugins.journal.lines();
        std::vector<JSONObject> objects;
        for (std::size_t i = mark_; i < lines.size(); ++i) objects.push_back(JSONObject::createFromString(lines[i]));
        return objects;
    }
    // The DevToDev parcels since the mark.
    std::vector<JSONObject> devToDevParcels() const {
        std::vector<JSONObject> parcels;
        // A matching line without an "argument" still yields an empty object, so the number of
        // parcels equals the number of calls.
        for (const JSONObject& line : journalSinceMark())
            if (line.getString("call") == DevToDevCommon::JAVA_CLASS_NAME)
                parcels.push_back(line.getObject("argument").value_or(JSONObject()));
        return parcels;
    }
    // Each facade event as "name key=value ...", without the provider's own "launch" and "level".
    std::vector<std::string> facadeEvents() const {
        std::vector<std::string> events;
        for (const JSONObject& object : devToDevParcels()) {
            // Other methods sent to the same class are passed over. A CustomEvent must have
            // "arguments", which is read without a check, while its data may be absent.
            if (object.getString("method") != "CustomEvent") continue;
            events.push_back(object.getObject("arguments")->getString("event").value_or("") + pairsText(object));
        }
        return events;
    }
    // The events of that name only.
    std::vector<std::string> facadeEvents(const std::string& name) const {
        std::vector<std::string> named;
        // The added space stops a longer word from matching: "Step" finds "Step id=1" but not
        // "Steps id=1". An event without parameters has no space after it and is found by the
        // equality test.
        for (const std::string& event : facadeEvents())
            if (event == name || event.rfind(name + " ", 0) == 0) named.push_back(event);
        return named;
    }
    // Adjust milestones tracked, in order.
    std::vector<std::string> milestones() const {
        std::vector<std::string> names;
        for (const JSONObject& object : journalSinceMark()) {
            // DeltaDNA and Adjust write to the same journal, so both the service and the call are
            // checked.
            if (object.getString("analytics") == "Adjust" && object.getString("call") == "trackEvent")
                names.push_back(object.getString("event").value_or(""));
        }
        return names;
    }
    std::vector<std::string> deltaDnaEvents() const {
        std::vector<std::string> events;
        for (const JSONObject& object : journalSinceMark()) {
            // Gives the event name, a space and the values as JSON, with an empty object when the
            // line has no values.
            if (object.getString("analytics") == "DeltaDNA" && object.getString("call") == "recordEvent")
                events.push_back(object.getString("event").value_or("") + " " +
                                 object.getObject("values").value_or(JSONObject()).ToString());
        }
        return events;
    }

    // Pairs keep their list order, each with a space in front, so the text can be joined straight
    // to the event name. A stepId of 2 and a stepName of "Merge" give " stepId=2 stepName=Merge".
    // Without data the result is empty.
    static std::string pairsText(const JSONObject& parcel) {
        std::string text;
        const std::optional<JSONObject> data = parcel.getObject("data");
        const std::optional<JSONArray> list = data ? data->getArray("list") : std::nullopt;
        for (int i = 0; list && i < list->Count(); ++i) {
            const JSONObject pair = *list->getObject(i);
            const std::string key = pair.getString("key").value_or("");
            // Skipped by key alone, so a "level" that the caller passed is hidden as well.
            if (key == "launch" || key == "level") continue;
            // Type 2 marks text; anything else is read as a whole number, so a flag shows as 0 or
            // 1.
            text += " " + key + "=" +
                    (pair.getInt("type") == 2 ? pair.getString("value").value_or("")
                                              : std::to_string(pair.getInt("value")));
        }
        return text;
    }

    // Must be declared before holders, which is built from it and has to be destroyed first.
    QueueFixture queue;
    GameHoldersScope holders{queue};

private:
    // While this is 0 the readers also see what the constructor caused to be written, so a test
    // interested only in its own action calls clearJournal first.
    std::size_t mark_ = 0;
};

}  // namespace bw::test
