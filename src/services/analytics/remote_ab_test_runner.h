#pragma once

#include <cstdint>
#include <string>

#include "config/remote/i_remote_ab_test_runner.h"

namespace bw {

// The game's side of the A/B tests: a test's start is reported to the facade and the DeltaDNA layer.
class RemoteAbTestRunner : public IRemoteAbTestRunner {
public:
    static constexpr std::int32_t kNewPlayerBelowLevel = 2;

    bool isNewPlayer() override;
    void onNewTestStart(const RemoteAbTest& test, const std::string& variantId) override;
    void onTestContinue(const RemoteAbTest& /*test*/, const std::string& /*variantId*/) override {}
};

}  // namespace bw
