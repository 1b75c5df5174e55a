/*
 * Decides when each achievement counts as reached and registers the whole set. Some conditions are
 * read fresh from the level manager, the player or the installed service slots, while visited
 * friends and launch days are kept in key-value storage and loaded into the object on first use.
 * The friends achievement gathers its data by listening to scene starts, so it needs init; the
 * launch-day one updates its count the first time it is asked whether it is achieved.
 */
#include "screens/economy/achievements/achievements_list.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <utility>

#include "core/json/json_object.h"
#include "core/storage/key_value.h"
#include "core/time/backend_time.h"
#include "game/economy/achievements/achievement_services.h"
#include "game/economy/levels/level_manager.h"
#include "platform/engine/log.h"
#include "record/holders/api.h"
#include "shell/scenes/game_scene.h"

namespace bw {

namespace {

constexpr std::int32_t kPassLevel = 50;
constexpr std::size_t kFriendsToVisit = 5;
constexpr std::int32_t kDaysInARow = 7;
constexpr std::int32_t kLaunches = 100;

std::chrono::local_days localDay(const BackendTime& time) {
    // Rounds the device date down to its calendar day, so two launches an hour apart across
    // midnight fall on different days.
    return std::chrono::floor<std::chrono::days>(time.toDeviceDate());
}

}  // namespace

AchievementServices& AchievementServices::current() {
    // Slot: filled when the game is installed.
    static AchievementServices services;
    return services;
}

std::string PassLevelAchievement::getTitle() const {
    return "Pass level number 50";
}

bool PassLevelAchievement::isAchieved() {
    // The level must be past 50: at current level 50 this is still false, at 51 it is true.
    return LevelManager::Instance().currentLevel() > kPassLevel;
}

std::string AddFriendsAchievement::getTitle() const {
    return "Add 3 friends";
}

VisitSomeFriendsAchievement::~VisitSomeFriendsAchievement() {
    // The listener captures this object, so it must be removed before the object goes.
    stopListening();
}

std::string VisitSomeFriendsAchievement::getTitle() const {
    return "Visit 5 friends mansion";
}

const std::vector<std::string>& VisitSomeFriendsAchievement::friends() {
    if (!friendsRead_) {
        // Set before parsing, so a stored text that fails to parse is logged once and not tried
        // again by this object.
        friendsRead_ = true;
        const std::string stored = KeyValue::readString(kStorageKey, "");
        if (!stored.empty()) {
            try {
                friends_ = JSONArray::readString(JSONObject::createFromString(stored).getArray("friends"));
            } catch (const std::exception& failure) {
                engine::Log::error(std::string("[Achievements] the visited friends do not read (") + failure.what() +
                                   "); none counted");
                // Drops whatever the list held, so a failed read counts as zero friends.
                friends_.clear();
            }
        }
    }
    return friends_;
}

bool VisitSomeFriendsAchievement::isAchieved() {
    return friends().size() >= kFriendsToVisit;
}

void VisitSomeFriendsAchievement::init() {
    // A second call must not add a second listener, and an achievement already reached has nothing
    // left to count.
    if (isAchieved() || stopListener_) return;
    auto& sceneStarts = GameScene::signalOnStartBeforeVisible();
    stopListener_ = sceneStarts.remover(sceneStarts.addListener([this](GameScene& scene) { onSceneStarted(scene); }));
}

void VisitSomeFriendsAchievement::onSceneStarted(GameScene& scene) {
    // The scene start that records the fifth friend leaves the listener in place; the next one
    // arrives here and removes it.
    if (isAchieved()) {
        stopListening();
        return;
    }
    const auto& friendOf = AchievementServices::current().visitedFriendOf;
    // An empty slot is treated like a scene that belongs to no friend, so nothing is counted.
    const std::optional<std::string> friendId = friendOf ? friendOf(scene) : std::nullopt;
    if (!friendId || friendId->empty()) return;
    friends();
    // Only distinct friends count: visiting the same one five times leaves the list at one entry.
    if (std::find(friends_.begin(), friends_.end(), *friendId) != friends_.end()) return;
    friends_.push_back(*friendId);
    JSONObject stored;
    stored.set("friends", JSONArray::toArray(friends_));
    KeyValue::writeString(kStorageKey, stored.ToString());
}

void VisitSomeFriendsAchievement::stopListening() {
    // The member is emptied before the remover runs, so a repeated call does nothing and
    // isListening is already false.
    if (stopListener_) std::exchange(stopListener_, nullptr)();
}

std::string LoseLevelAchievement::getTitle() const {
    return "Lose 1 level 15 times in a row";
}

std::string LaunchGameInARowAchievement::getTitle() const {
    return "Open the game 7 days in a row";
}

void LaunchGameInARowAchievement::read() {
    if (read_) return;
    read_ = true;
    timestamp_ = KeyValue::readLong(kDateKey, 0);
    numberOfDays_ = KeyValue::readInt(kDaysKey, 0);
}

std::int32_t LaunchGameInARowAchievement::numberOfDays() {
    read();
    return numberOfDays_;
}

// The stored date is the first day of the streak, not the last launch, so the distance from it is
// compared with the count. A streak begun on Monday has count 3 on Wednesday; on Thursday the
// distance is 3 and the count becomes 4.
void LaunchGameInARowAchievement::updateLaunchGameInARowDays() {
    read();
    const BackendTime now = BackendTime::BackendNow();
    const auto days = (localDay(now) - localDay(BackendTime::createFromBackendTime(timestamp_))).count();
    if (days == numberOfDays_) {
        ++numberOfDays_;
        KeyValue::writeInt(kDaysKey, numberOfDays_);
        return;
    }
    // A second launch on that Thursday has distance 3 against count 4 and changes nothing. A zero
    // timestamp means no streak was stored, so it must not pass as the same day.
    if (days == numberOfDays_ - 1 && timestamp_ > 0) return;
    // Reached after a gap, on a first launch, or when the day lies earlier than the streak
    // expects: today becomes day one.
    timestamp_ = now.asBackendTime();
    numberOfDays_ = 1;
    KeyValue::writeLong(kDateKey, timestamp_);
    KeyValue::writeInt(kDaysKey, numberOfDays_);
}

bool LaunchGameInARowAchievement::isAchieved() {
    // The count is updated once per object, so asking again, even after midnight, does not add a
    // day.
    if (!updated_) {
        updated_ = true;
        updateLaunchGameInARowDays();
    }
    return numberOfDays() >= kDaysInARow;
}

std::string OpenLocationAchievement::getTitle() const {
    return "Open Kitchen Location";
}

std::string LaunchGameAchievement::getTitle() const {
    return "Launch the game 100 times";
}

bool LaunchGameAchievement::isAchieved() {
    const PlayerPtr& player = Api::Instance().currentPlayer();
    // With no current player the achievement is simply not reached.
    return player && player->launch >= kLaunches;
}

std::string OpenPiggyBankAchievement::getTitle() const {
    return "Open the piggy bank 1 time";
}

bool OpenPiggyBankAchievement::isAchieved() {
    const auto& steps = AchievementServices::current().piggyBankSteps;
    // The slot may be empty, which counts as not achieved.
    return steps && steps() > 0;
}

std::string WinLevelBonusCollectionAchievement::getTitle() const {
    return "Win level 8 in Granny`s Kitchen Event";
}

// The order matters beyond this function: the list pop-up shows its rows in it, and the manager
// returns the last achieved entry. Registering does not start any listener; the manager calls init
// on each entry afterwards.
void AchievementRegistration::registerAll(AchievementRegistry& registry) {
    registry.registerAchievement(AchievementType::PassLevel, std::make_shared<PassLevelAchievement>());
    registry.registerAchievement(AchievementType::AddFriendsAchievement, std::make_shared<AddFriendsAchievement>());
    registry.registerAchievement(AchievementType::VisitSomeFriends, std::make_shared<VisitSomeFriendsAchievement>());
    registry.registerAchievement(AchievementType::LoseLevel, std::make_shared<LoseLevelAchievement>());
    registry.registerAchievement(AchievementType::LaunchGameInARow, std::make_shared<LaunchGameInARowAchievement>());
    registry.registerAchievement(AchievementType::OpenLocation, std::make_shared<OpenLocationAchievement>());
    registry.registerAchievement(AchievementType::LaunchGame, std::make_shared<LaunchGameAchievement>());
    registry.registerAchievement(AchievementType::OpenPiggyBank, std::make_shared<OpenPiggyBankAchievement>());
    registry.registerAchievement(AchievementType::WinLevelBonusCollection,
                                 std::make_shared<WinLevelBonusCollectionAchievement>());
}

}  // namespace bw
