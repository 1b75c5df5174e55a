/*
 * Checks that a signal can be a listener of another signal, that listeners run in the order they
 * were added, and that the link ends with the target.
 */
#include "shell/widgets/signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bw {
namespace {

TEST(SignalTest, ASignalForwardsItsValueIntoAnotherForAsLongAsThatOneExists) {
    Signal<std::string> chosen;
    std::vector<std::string> seen;
    auto forwarded = std::make_unique<Signal<std::string>>();
    forwarded->addListener([&](const std::string& value) { seen.push_back("forwarded " + value); });
    chosen.AddListener(*forwarded);
    chosen.addListener([&](const std::string& value) { seen.push_back("direct " + value); });

    chosen.invoke("gems");
    // Destroying the target is enough to stop the forwarding; nothing is removed from chosen by
    // hand.
    forwarded.reset();
    chosen.invoke("coins");
    EXPECT_EQ(seen, (std::vector<std::string>{"forwarded gems", "direct gems", "direct coins"}));
}

}  // namespace
}  // namespace bw
