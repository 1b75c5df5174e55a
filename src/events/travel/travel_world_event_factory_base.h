/*
 * Gives an edition its factory, which answers scheduling questions from the shared travel rules
 * and builds the event on request.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "events/framework/i_merge_event.h"
#include "events/travel/travel_world_event_rules.h"

namespace bw {

// Makes one edition T (constructed with nothing, then bound to the events' context and initialised).
template <class T>
class TravelWorldEventFactoryBase : public IMergeGameEventFactory {
public:
    static constexpr const char* CONFIG_KEY = TravelWorldEventRules::CONFIG_KEY;

    const std::string& eventId() const override { return id_; }
    MergeEventType eventType() const override { return MergeEventType::TravelWorld; }
    std::int64_t minInterval() const override { return TravelWorldEventRules::minInterval(); }
    bool canStart() const override { return TravelWorldEventRules::canStart(); }
    IMergeEventPtr getEvent(ISubjectContext& context) override {
        auto event = std::make_shared<T>();
        // The context is set before init(), so initialisation already finds the event bound to it.
        event->setContext(context);
        event->init();
        return event;
    }

private:
    // Kept as a string because eventId() returns a reference, and T::ID may be a plain character
    // constant, as in the Paris edition.
    std::string id_ = T::ID;
};

}  // namespace bw
