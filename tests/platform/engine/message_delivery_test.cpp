/*
 * Checks that a message goes to the receiver registered under its target and method names, runs on
 * the sender's thread, and is refused with a warning once nobody listens.
 */
#include "platform/engine/message_delivery.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace bw::engine {
namespace {

TEST(MessageDeliveryTest, AMessageRunsItsReceiverOnTheDeliveringThreadUntilItStopsListening) {
    MessageDelivery delivery;
    std::string received;
    std::thread::id ranOn;
    delivery.listen("Host", "onText", [&](const std::string& text) {
        received = text;
        ranOn = std::this_thread::get_id();
    });
    std::thread::id worker;
    std::thread sender([&] {
        worker = std::this_thread::get_id();
        EXPECT_TRUE(delivery.deliver("Host", "onText", "hello"));
    });
    // The receiver wrote its results on the other thread without a lock, so they may be read only
    // after the join.
    sender.join();
    EXPECT_EQ(received, "hello");
    EXPECT_EQ(ranOn, worker);

    test::LogCapture log;
    delivery.stopListening("Host", "onText");
    EXPECT_FALSE(delivery.deliver("Host", "onText", "late"));
    EXPECT_FALSE(delivery.deliver("Host", "other", "x"));
    EXPECT_EQ(received, "hello");
    EXPECT_TRUE(log.contains("[MessageDelivery] Nothing receives Host/onText", LogLevel::Warning));
}

}  // namespace
}  // namespace bw::engine
