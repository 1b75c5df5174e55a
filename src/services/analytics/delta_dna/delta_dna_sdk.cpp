/*
 * Wraps the DeltaDNA SDK in one shared instance. A tracked event passes trackEvent, createEvent
 * and sendCustomEvent; until start() has succeeded, trackEvent stores a closure that start() later
 * replays through trackEvent itself. The switch and Statistics2's reporting state are checked when
 * tracking and again when sending, so an event queued while reporting was on can still be dropped.
 * setConfig() has to come before start(), which reads the keys and endpoints.
 */
#include "services/analytics/delta_dna/delta_dna_sdk.h"

#include <exception>

#include "config/game_features.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/settings.h"
#include "platform/json/printer.h"
#include "services/analytics/providers/statistics2_log.h"
#include "services/analytics/statistics2.h"
#include "services/native/native_plugins.h"

namespace bw {

namespace {

std::unique_ptr<DeltaDnaSdk>& instance() {
    static std::unique_ptr<DeltaDnaSdk> sdk;
    return sdk;
}

}  // namespace

DeltaDnaSdk& DeltaDnaSdk::Instance() {
    // Made on first use and held by pointer so that resetForTests() can replace it; references
    // taken before such a reset are no longer valid.
    if (!instance()) instance() = std::make_unique<DeltaDnaSdk>();
    return *instance();
}

bool DeltaDnaSdk::isEnabled() {
    return GameFeatures::deltaDnaReporting();
}

DeltaDnaSdk::Config DeltaDnaSdk::configFromSettings() {
    // Without an engine this is false, and so are both flags filled from it.
    const bool development =
        engine::Engine::tryCurrent() != nullptr && engine::Engine::current().application().isDevelopmentBuild();
    return Config{engine::Settings::getOr("deltaDna.developmentKey", ""),
                  engine::Settings::getOr("deltaDna.productionKey", ""),
                  engine::Settings::getOr("deltaDna.collectEndpoint", ""),
                  engine::Settings::getOr("deltaDna.engageEndpoint", ""),
                  development,
                  development};
}

void DeltaDnaSdk::resetForTests(devices::DeltaDnaSdkStandIn* sdk) {
    instance() = std::make_unique<DeltaDnaSdk>();
    instance()->sdk_ = sdk;
}

devices::DeltaDnaSdkStandIn* DeltaDnaSdk::sdk() const {
    // An SDK set through resetForTests() wins; otherwise it is looked up at each call, and is null
    // until the plug-ins are installed.
    if (sdk_) return sdk_;
    return NativePlugins::isInstalled() ? &NativePlugins::current().deltaDna : nullptr;
}

bool DeltaDnaSdk::canSend() const {
    return isEnabled() && !Statistics2::doNotReport();
}

void DeltaDnaSdk::start(const std::string& userId) {
    if (!isEnabled()) return;
    devices::DeltaDnaSdkStandIn* target = sdk();
    if (!target) {
        engine::Log::warning("[DeltaDnaSdk] No SDK to start");
        return;
    }
    try {
        target->start({config_.developmentKey, config_.productionKey, config_.isDebug ? 0 : 1, config_.collectEndpoint,
                       config_.engageEndpoint},
                      userId);
    } catch (const std::exception& e) {
        // A failed start leaves isStarted_ and the queue as they were, so a later start() can
        // still send the queued events.
        engine::Log::warning(std::string("[DeltaDnaSdk] Start failed: ") + e.what());
        return;
    }
    if (config_.debugOutput) engine::Log::log("[DeltaDnaSdk] Init: UserId=" + userId);
    // Set before the replay, or trackEvent() would queue each call again. The queue is swapped out
    // so that the loop runs over a vector no call can change.
    isStarted_ = true;
    std::vector<std::function<void()>> pending;
    pending.swap(pendingEvents_);
    for (const std::function<void()>& call : pending) call();
}

void DeltaDnaSdk::trackEvent(const std::string& name, const StatisticsParametersPtr& data) {
    if (!canSend()) return;
    if (isStarted_) {
        sendCustomEvent(createEvent(name, data));
        return;
    }
    // The closure may hold this, as the queue belongs to the same object. It shares the list
    // instead of copying it, so the list must stay unchanged until the replay.
    pendingEvents_.push_back([this, name, data] { trackEvent(name, data); });
}

devices::DeltaDnaEvent DeltaDnaSdk::createEvent(const std::string& name, const StatisticsParametersPtr& data) const {
    devices::DeltaDnaEvent event(name);
    if (data) {
        for (const StatisticsParameters::Pair& pair : data->pairs()) {
            const StatisticsParameters::Value& value = pair.value;
            if (value.type == StatisticsParameters::Type::Integer) {
                // Booleans travel as integers with a cast type: 1 gives true, 0 gives false. A
                // value whose type is neither Integer nor String is left out.
                if (value.castType == StatisticsParameters::Type::Boolean)
                    event.addBool(pair.Key, value.intValue > 0);
                else
                    event.addInt(pair.Key, value.intValue);
            } else if (value.type == StatisticsParameters::Type::String) {
                event.addString(pair.Key, value.stringValue);
            }
        }
    }
    if (config_.debugOutput)
        engine::Log::log("[DeltaDnaSdk] Event: " + name + "\n" + Statistics2_Log::parametersText(data));
    return event;
}

void DeltaDnaSdk::sendCustomEvent(const devices::DeltaDnaEvent& event) {
    devices::DeltaDnaSdkStandIn* target = sdk();
    // Only trackEvent() queues; an event handed in directly needs an SDK that has already started.
    if (!canSend() || !isStarted_ || !target) return;
    target->recordEvent(event);
    if (config_.debugOutput)
        engine::Log::log("[DeltaDnaSdk] CustomEvent: " + event.name() + "\n" + json::print(event.values()));
}

}  // namespace bw
