#pragma once

namespace bw {

// The feature switches of a build. The defaults are this build's values.
struct FeatureSwitches {
    bool salesFeature = true;
    bool friendFeature = false;
    bool crossPromoFeature = false;
    bool dailyBonusFeature = false;
    bool decorDailyBonusFeature = false;
    bool updateGameFeature = false;
    bool multipleRewardedVideoFeature = false;
    bool achievementsFeature = false;
    bool animalMetagameFeature = false;
    bool flashSaleChests = false;
    bool pushNotifications = false;
    bool piggyBankFeature = false;
    bool holidayEventFeature = false;
    bool growUpEventFeature = false;
    bool battlePassEventFeature = false;
    bool treasureChestEventFeature = false;
    bool magicBallsEventFeature = false;
    bool deltaDnaReporting = false;
    bool zendeskFeature = false;
    bool weekendTournamentFeature = false;
    // The travel event's factory is handed to the board events' manager.
    bool travelWorldEventFeature = false;
};

// The fixed feature switches of this build; every feature reads its switch at its entry.
class GameFeatures {
public:
    static bool salesFeature() { return current().salesFeature; }
    static bool friendFeature() { return current().friendFeature; }
    static bool crossPromoFeature() { return current().crossPromoFeature; }
    static bool dailyBonusFeature() { return current().dailyBonusFeature; }
    static bool decorDailyBonusFeature() { return current().decorDailyBonusFeature; }
    static bool updateGameFeature() { return current().updateGameFeature; }
    static bool multipleRewardedVideoFeature() { return current().multipleRewardedVideoFeature; }
    static bool achievementsFeature() { return current().achievementsFeature; }
    static bool animalMetagameFeature() { return current().animalMetagameFeature; }
    static bool flashSaleChests() { return current().flashSaleChests; }
    static bool pushNotifications() { return current().pushNotifications; }
    static bool piggyBankFeature() { return current().piggyBankFeature; }
    static bool holidayEventFeature() { return current().holidayEventFeature; }
    static bool growUpEventFeature() { return current().growUpEventFeature; }
    static bool battlePassEventFeature() { return current().battlePassEventFeature; }
    static bool treasureChestEventFeature() { return current().treasureChestEventFeature; }
    static bool magicBallsEventFeature() { return current().magicBallsEventFeature; }
    static bool deltaDnaReporting() { return current().deltaDnaReporting; }
    static bool zendeskFeature() { return current().zendeskFeature; }
    static bool weekendTournamentFeature() { return current().weekendTournamentFeature; }
    static bool travelWorldEventFeature() { return current().travelWorldEventFeature; }

#if BW_DEV_BUILD
    // Development builds: the switches named in the setting "dev.features" (comma-separated field names of
    // FeatureSwitches, e.g. "dailyBonusFeature, achievementsFeature") are on from now; an unknown name is logged.
    // Without the setting the build's own switches hold again.
    static void applyDevelopmentSettings();
#endif

private:
    static const FeatureSwitches& current();
};

#if BW_DEV_BUILD
// Development builds only, for tests: other switches while it lives; nested overrides restore in turn.
class ScopedFeatureSwitches {
public:
    explicit ScopedFeatureSwitches(const FeatureSwitches& switches);
    ~ScopedFeatureSwitches();
    ScopedFeatureSwitches(const ScopedFeatureSwitches&) = delete;
    ScopedFeatureSwitches& operator=(const ScopedFeatureSwitches&) = delete;

private:
    const FeatureSwitches* previous_;
    FeatureSwitches switches_;
};
#endif

}  // namespace bw
