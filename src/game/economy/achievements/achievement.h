#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bw {

enum class AchievementType : std::int32_t {
    PassLevel = 1,
    BirdTreeEvent = 2,
    AddFriendsAchievement = 3,
    VisitSomeFriends = 4,
    ChangeClothes = 5,
    LoseLevel = 6,
    LaunchGameInARow = 7,
    OpenLocation = 8,
    LaunchGame = 9,
    PlayWithAdditionalMoves = 10,
    OpenPiggyBank = 11,
    WinLevelBonusCollection = 12,
};

// A goal the player may reach. Scoring keeps no state: nothing is ever scored.
class Achievement {
public:
    virtual ~Achievement() = default;

    virtual void init() {}
    // The key in the achievements icon storage.
    virtual std::string getIconName() const = 0;
    virtual std::string getTitle() const = 0;
    virtual bool isAchieved() = 0;

    bool canBeScoredUp() { return isAchieved(); }
    bool isScoredUp() const { return false; }
    AchievementType getType() const { return type; }

    AchievementType type = AchievementType::PassLevel;
};

using AchievementPtr = std::shared_ptr<Achievement>;

// The registered achievements in registration order; a type registered again takes its old place.
class AchievementRegistry {
public:
    void registerAchievement(AchievementType type, AchievementPtr achievement);
    const std::vector<AchievementPtr>& all() const { return achievements_; }

private:
    std::vector<AchievementPtr> achievements_;
};

}  // namespace bw
