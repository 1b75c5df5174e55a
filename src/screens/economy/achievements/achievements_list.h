#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/economy/achievements/achievement.h"

namespace bw {

class GameScene;

class PassLevelAchievement final : public Achievement {
public:
    std::string getIconName() const override { return "achievement-pass-level-50"; }
    std::string getTitle() const override;
    bool isAchieved() override;
};

class AddFriendsAchievement final : public Achievement {
public:
    std::string getIconName() const override { return "achievement-add-3-friends"; }
    std::string getTitle() const override;
    bool isAchieved() override { return false; }
};

// More than four distinct friends' towns visited ("achievement.visitfriends.friends").
class VisitSomeFriendsAchievement final : public Achievement {
public:
    static constexpr const char* kStorageKey = "achievement.visitfriends.friends";
    ~VisitSomeFriendsAchievement() override;

    void init() override;
    std::string getIconName() const override { return "achievement-visit-5-friends"; }
    std::string getTitle() const override;
    bool isAchieved() override;
    // A scene started: counts a friend's town, or stops listening once achieved.
    void onSceneStarted(GameScene& scene);
    const std::vector<std::string>& friends();
    bool isListening() const { return bool(stopListener_); }

private:
    void stopListening();

    std::vector<std::string> friends_;
    bool friendsRead_ = false;
    // Removes the listener while the scene signal exists: the achievement may outlive the engine.
    std::function<void()> stopListener_;
};

class LoseLevelAchievement final : public Achievement {
public:
    std::string getIconName() const override { return "achievement-lose-level-15times-inrow"; }
    std::string getTitle() const override;
    bool isAchieved() override { return false; }
};

// More than six consecutive calendar days with a launch ("achievement.launch.date" and ".days").
class LaunchGameInARowAchievement final : public Achievement {
public:
    static constexpr const char* kDateKey = "achievement.launch.date";
    static constexpr const char* kDaysKey = "achievement.launch.days";

    std::string getIconName() const override { return "achievement-open-game-7-days-in-row"; }
    std::string getTitle() const override;
    bool isAchieved() override;
    // Counts today: a next day adds one, the same day nothing, a gap or a first launch restarts at 1.
    void updateLaunchGameInARowDays();
    std::int32_t numberOfDays();

private:
    void read();

    bool read_ = false;
    bool updated_ = false;
    std::int64_t timestamp_ = 0;
    std::int32_t numberOfDays_ = 0;
};

class OpenLocationAchievement final : public Achievement {
public:
    std::string getIconName() const override { return "achievement-open-kitchen-location"; }
    std::string getTitle() const override;
    bool isAchieved() override { return false; }
};

class LaunchGameAchievement final : public Achievement {
public:
    std::string getIconName() const override { return "achievement-launch-game-100-times"; }
    std::string getTitle() const override;
    bool isAchieved() override;
};

class OpenPiggyBankAchievement final : public Achievement {
public:
    std::string getIconName() const override { return "achievement-open-piggy-1-time"; }
    std::string getTitle() const override;
    bool isAchieved() override;
};

class WinLevelBonusCollectionAchievement final : public Achievement {
public:
    std::string getIconName() const override { return "achievement-win-level8-granny-kitchen"; }
    std::string getTitle() const override;
    bool isAchieved() override { return false; }
};

namespace AchievementRegistration {
// The nine achievements, in their fixed order.
void registerAll(AchievementRegistry& registry);
}  // namespace AchievementRegistration

}  // namespace bw
