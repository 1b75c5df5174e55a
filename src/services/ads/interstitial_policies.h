#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace bw {

// Where an interstitial would be shown; only ChooseLevelSceneEnter is used (by InterstitialMiniRoute).
enum class InterstitialPlacement : std::int32_t {
    ChooseLevelSceneLevelWin = 0,
    ChooseLevelSceneEnter = 1,
    EndLevelLoseRetry = 2
};

// Whether an interstitial may be shown at a placement now.
class IInterstitialPolicy {
public:
    virtual ~IInterstitialPolicy() = default;
    virtual bool canShow(InterstitialPlacement placement) const = 0;
};

// Strictly more than `minTimeBetweenMs` on the device clock since the last attempt ended, whatever its result.
class TimeSinceLastAdInterstitialPolicy final : public IInterstitialPolicy {
public:
    explicit TimeSinceLastAdInterstitialPolicy(std::int64_t minTimeBetweenMs) : minTimeBetweenMs_(minTimeBetweenMs) {}
    bool canShow(InterstitialPlacement placement) const override;

private:
    std::int64_t minTimeBetweenMs_;
};

// Only after a won level.
class LevelWinOnlyInterstitialPolicy final : public IInterstitialPolicy {
public:
    bool canShow(InterstitialPlacement placement) const override {
        return placement == InterstitialPlacement::ChooseLevelSceneLevelWin;
    }
};

// The first of its policies that allows; none when the list is empty.
class AnyConditionInterstitialPolicy final : public IInterstitialPolicy {
public:
    explicit AnyConditionInterstitialPolicy(std::vector<std::shared_ptr<IInterstitialPolicy>> policies)
        : policies_(std::move(policies)) {}
    bool canShow(InterstitialPlacement placement) const override;

private:
    std::vector<std::shared_ptr<IInterstitialPolicy>> policies_;
};

// The default policy: 300000 ms since the last interstitial attempt, made once per process.
class InterstitialPolicies {
public:
    static constexpr std::int64_t MIN_TIME_BETWEEN_MS = 300000;

    static IInterstitialPolicy& getPolicy();
    static std::unique_ptr<IInterstitialPolicy> createPolicy();
    static bool canShowWithDefaultPolicy(InterstitialPlacement placement) { return getPolicy().canShow(placement); }
};

}  // namespace bw
