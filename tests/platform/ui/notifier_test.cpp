/*
 * Checks the order in which a notifier calls its listeners and what happens when a listener adds
 * or removes others while a notification is running.
 */
#include "platform/ui/notifier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bw::ui {
namespace {

TEST(Notifier, CallsListenersInTheOrderAdded) {
    Notifier<int> notifier;
    std::vector<std::string> calls;
    notifier.add([&](int value) { calls.push_back("a" + std::to_string(value)); });
    const auto second = notifier.add([&](int value) { calls.push_back("b" + std::to_string(value)); });
    notifier.notify(1);
    notifier.remove(second);
    notifier.notify(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2"}));
}

TEST(Notifier, AListenerRemovedDuringANotificationIsNotCalled) {
    Notifier<> notifier;
    std::vector<std::string> calls;
    // The first listener captures this by reference, and it receives its real id only after that
    // listener has been added.
    Notifier<>::ListenerId later = 0;
    notifier.add([&] {
        calls.push_back("first");
        notifier.remove(later);
    });
    later = notifier.add([&] { calls.push_back("later"); });
    notifier.notify();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST(Notifier, AListenerAddedDuringANotificationWaitsForTheNext) {
    Notifier<> notifier;
    int added = 0;
    notifier.add([&] { notifier.add([&] { ++added; }); });
    notifier.notify();
    EXPECT_EQ(added, 0);
    notifier.notify();
    // The second notification also adds another listener, which has to wait in turn, so the count
    // is 1 and not 2.
    EXPECT_EQ(added, 1);
}

}  // namespace
}  // namespace bw::ui
