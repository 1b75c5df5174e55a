#pragma once

#include <string>

namespace bw {

class RemoteAbTest;

// What the game supplies to the A/B tests.
class IRemoteAbTestRunner {
public:
    virtual ~IRemoteAbTestRunner() = default;

    virtual bool isNewPlayer() = 0;
    virtual void onNewTestStart(const RemoteAbTest& test, const std::string& variantId) = 0;
    virtual void onTestContinue(const RemoteAbTest& test, const std::string& variantId) = 0;
};

}  // namespace bw
