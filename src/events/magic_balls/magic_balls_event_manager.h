#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "core/callbacks/signals.h"
#include "core/json/json_array.h"
#include "core/runtime/manager.h"
#include "core/time/backend_time.h"
#include "events/framework/backend_events_manager.h"
#include "events/magic_balls/magic_balls_league_table.h"
#include "events/magic_balls/magic_balls_places.h"
#include "events/magic_balls/magic_balls_player.h"
#include "game/economy/levels/level_race_levels.h"
#include "game/economy/wallet/bonus_gift.h"

namespace bw {

// The magic-balls league: a live event the game server describes ("magic-balls-event"), in which players collect
// magic balls and are ranked in a league; at its end the player collects a gift by place. The league's other
// players are kept in the enciphered store; the own row comes from the record. This build leaves out who takes
// part, the event's id, the balls counted and the event's end (the virtual answers below); a development build
// puts in its own. Made on first use, which reads its three preferences; a re-login drops it.
class MagicBallsEventManager : public ManagerInstance<MagicBallsEventManager> {
public:
    static constexpr std::string_view kStorageKey = "magicBallsEvent";
    static constexpr std::string_view kRewardCollectedKey = "isMagicBallsRewardCollected";
    static constexpr std::string_view kShouldGetRewardKey = "isShouldToGetAReward";
    static constexpr std::string_view kTutorialShowedKey = "isTutorialShowed";

    MagicBallsEventManager();
    virtual ~MagicBallsEventManager() = default;

    static void relogin() { dropInstance(); }
    static bool isFeatureEnabled();
    // What finishEvent runs: the end route over the active scene (the screens put it in).
    static std::function<void()>& endRoute();

    // Reads the league, then the soft start.
    void init();
    // Asks the game server for the league; on its error the stored league is read, a frame later.
    void readFromStorage();
    // Refreshes the server's description.
    void tryToSoftStart();
    // Appends the rows of `players`, rebuilds the table and stores the league.
    void setMagicBallsPlayers(const JSONArray& players);
    // The player's own row: the record's full id, the balls counted, the current level, "Me", avatar 0.
    MagicBallsPlayer getPlayerForLeagueTable() const;

    // Refreshes the description, then whether it is active now.
    bool isActiveOnBackend();
    virtual bool isActiveForPlayer() const { return false; }
    virtual std::int32_t getEventId() const { return 0; }
    virtual std::int32_t getCorrectBallsCount() const { return 0; }
    virtual bool isEventFinished() const { return true; }
    bool isCanStartEvent() const { return false; }
    // Active on the server and for the player.
    bool isEventActive();
    void finishEvent();

    const std::optional<MagicBallsLeagueTable>& getCurrentTable() const { return leagueTable_; }
    // Refreshes the own row, sorts again and stores the league.
    void updateLeagueTable();
    void saveToStorage();
    // Unknown without a description.
    BackendTime getEndTime() const;
    // 1-based; 0 without a table.
    std::int32_t getCurrentPlace() const;
    bool isPlayerPlace(std::int32_t place) const;
    // The gift of the current place.
    BonusGift getPrizeForPlace() const;

    bool isRewardCollected() const { return isRewardCollected_; }
    bool isShouldToGetAReward() const { return isShouldToGetAReward_; }
    bool isTutorialShowed() const { return isTutorialShowed_; }
    // Credits the gift of the current place once: notes the collect in the record, queues the gift's energy and
    // boosters, and stores "isMagicBallsRewardCollected". False, with nothing credited, when this event's gift was
    // collected before (the preference or the record says so).
    bool collectReward();

    const MagicBallsPlayerContainer& container() const { return container_; }
    // The server's description, as the last activity check found it.
    const BackendEventData* data() const { return data_.get(); }

    // Raised when the player asks for the event's explanation.
    SignalVoid infoButton;
    LevelRaceLevels levels = LevelRaceLevels::game();

private:
    void refreshData();
    void readStoredLeague();
    void buildTable();
    bool wasRewardCollectedInRecord() const;

    std::shared_ptr<const BackendEventData> data_;
    bool isRewardCollected_ = false;
    bool isShouldToGetAReward_ = false;
    bool isTutorialShowed_ = false;
    MagicBallsPlayerContainer container_;
    std::optional<MagicBallsLeagueTable> leagueTable_;
};

}  // namespace bw
