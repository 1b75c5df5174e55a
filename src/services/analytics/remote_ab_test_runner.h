#pragma once

#include <string>

#include "config/remote/i_remote_ab_test_runner.h"
#include "game/economy/levels/level_manager.h"

namespace bw {

// The game's side of the A/B tests. So far the start of a test is not reported.
class RemoteAbTestRunner : public IRemoteAbTestRunner {
public:
    static constexpr std::int32_t kNewPlayerBelowLevel = 2;

    bool isNewPlayer() override { return LevelManager::Instance().currentLevel() < kNewPlayerBelowLevel; }
    void onNewTestStart(const RemoteAbTest& /*test*/, const std::string& /*variantId*/) override {}
    void onTestContinue(const RemoteAbTest& /*test*/, const std::string& /*variantId*/) override {}
};

}  // namespace bw
