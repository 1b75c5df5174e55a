/*
 * Exercises the events behind the Signal types: the order of listeners, changes made while an
 * event is being invoked, exceptions, and forwarding from one event to another. Listeners record
 * what they receive in local variables, which are compared after each invoke.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/callbacks/engine_event.h"
#include "core/callbacks/extend_engine_event.h"
#include "core/callbacks/signals.h"

namespace bw {
namespace {

using Calls = std::vector<std::string>;

TEST(EngineEventTest, ListenersRunInTheOrderTheyWereAdded) {
    SignalInt signal;
    Calls calls;
    signal.addListener([&calls](std::int32_t v) { calls.push_back("a" + std::to_string(v)); });
    const auto b = signal.addListener([&calls](std::int32_t v) { calls.push_back("b" + std::to_string(v)); });
    signal.addListener([&calls](std::int32_t v) { calls.push_back("c" + std::to_string(v)); });
    signal.invoke(1);
    signal.removeListener(b);
    signal.invoke(2);
    EXPECT_EQ(calls, (Calls{"a1", "b1", "c1", "a2", "c2"}));
}

TEST(EngineEventTest, ChangesDuringInvokeTakeEffectAtTheNextInvoke) {
    SignalVoid signal;
    Calls calls;
    // Captured by reference, because the id exists only once the second listener has been added,
    // after the lambda that removes it.
    EngineEvent<>::ListenerId later = 0;
    bool changed = false;
    signal.addListener([&] {
        calls.push_back("first");
        // Keeps the second invoke from adding yet another listener.
        if (changed) return;
        changed = true;
        // The removed listener still runs in this round and the added one waits, so the first
        // invoke records "first", "later" and the second "first", "added".
        signal.removeListener(later);
        signal.addListener([&calls] { calls.push_back("added"); });
    });
    later = signal.addListener([&calls] { calls.push_back("later"); });

    signal.invoke();
    EXPECT_EQ(calls, (Calls{"first", "later"}));
    signal.invoke();
    EXPECT_EQ(calls, (Calls{"first", "later", "first", "added"}));
    signal.removeAllListeners();
    signal.invoke();
    EXPECT_EQ(calls.size(), 4u);
}

TEST(EngineEventTest, ThrowingListenerEndsTheInvokeAndReachesTheCaller) {
    SignalLong signal;
    std::int64_t seen = 0;
    signal.addListener([](std::int64_t) { throw std::runtime_error("listener failed"); });
    signal.addListener([&seen](std::int64_t v) { seen = v; });
    // The exception leaves invoke() before the second listener has its turn, so seen keeps its 0.
    EXPECT_THROW(signal.invoke(1LL << 40), std::runtime_error);
    EXPECT_EQ(seen, 0);
}

TEST(ExtendEngineEventTest, ForwardedEventFiresTheOtherEachTime) {
    SignalVoid source;
    SignalVoid target;
    int fired = 0;
    target.addListener([&fired] { ++fired; });
    ExtendEngineEvent::AddListener(source, target);
    source.invoke();
    source.invoke();
    EXPECT_EQ(fired, 2);
}

TEST(ExtendEngineEventTest, ForwardingToAnEventThatIsGoneDoesNothing) {
    SignalVoid source;
    int fired = 0;
    {
        // The inner scope destroys the target while source still holds the forwarding listener.
        auto target = std::make_unique<SignalVoid>();
        target->addListener([&fired] { ++fired; });
        ExtendEngineEvent::AddListener(source, *target);
    }
    EXPECT_NO_THROW(source.invoke());
    EXPECT_EQ(fired, 0);
}

}  // namespace
}  // namespace bw
