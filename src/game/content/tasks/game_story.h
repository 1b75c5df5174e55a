/*
 * Gathers the fixed numbers that decide when tutorials, pop-ups, offers and events may appear,
 * plus one task id that depends on a feature switch. The numbers are compile-time constants, so a
 * change takes effect only in code that is rebuilt. Whether a bound is inclusive is settled where
 * it is compared.
 */
#pragma once

#include <cstdint>

namespace bw {

// The story thresholds of the game: player levels unless the name says otherwise.
struct GameStory {
    static constexpr std::int32_t EXTRA_PUSHES_TILL_LEVEL = 20;
    static constexpr std::int32_t ShowArrowOverNextLevelIcon = 3;
    static constexpr std::int32_t Rate_PopUp_MinLevel = 3;
    static constexpr std::int32_t Invite_Friends_PopUp_MinLevel = 5;
    // Two steps of one prompt: the second value has to stay above the first, here 50 over 16.
    static constexpr std::int32_t LikeMe_MinNextLevel = 16;
    static constexpr std::int32_t LikeMe_MinNextLevel_Second = 50;
    static constexpr std::int32_t Tutorial_StarterPack = 15;
    static constexpr std::int32_t Tutorial_DailyBonus = 4;
    // An upper bound, unlike its neighbours. It equals Tutorial_DailyBonus, but the two are
    // independent literals, so changing one leaves the other at 4.
    static constexpr std::int32_t MaxLevelForFreeEnergyTutorial = 4;
    static constexpr std::int32_t Tutorial_StartingBooster_Bomb = 16;
    static constexpr std::int32_t AskPushPermissions = 3;
    static constexpr std::int32_t DailyBonus_MinNextLevel = 2;
    // Counted in tasks, not in player levels.
    static constexpr std::int32_t SHOW_CLOUD_SAVE_AFTER_TASK = 30;
    static constexpr std::int32_t WeekendSale_Sticker_MinNextLevel = 12;
    static constexpr std::int32_t FREE_ULIVES_MIN_LEVEL = 16;
    // Lower end of a window that the next constant closes: 4 to 50. Keep it below that maximum, or
    // no level fits.
    static constexpr std::int32_t NEW_STARTER_PACK_LEVEL = 4;
    static constexpr std::int32_t NEW_STARTER_PACK_LEVEL_MAX_LEVEL = 50;
    static constexpr std::int32_t ALLOW_SALE_NEXT_LEVEL = 9;
    static constexpr std::int32_t MAX_LEVEL_FOR_PLUS5MOVES_TUTORIAL = 20;
    static constexpr std::int32_t PIGGY_EVENT_MIN_XP_LEVEL = 3;
    static constexpr std::int32_t GROW_UP_EVENT_MIN_NEXT_LEVEL = 35;
    static constexpr std::int32_t SHOW_CROSS_PROMO_MIN_LEVEL = 21;
    static constexpr std::int32_t BONUS_COLLECTION_EVENT_MIN_LEVEL = 20;
    static constexpr std::int32_t BIRDTREE_EVENT_MIN_NEXT_LEVEL = 42;
    static constexpr std::int32_t TREASURE_CHEST_EVENT_MIN_NEXT_LEVEL = 35;
    static constexpr std::int32_t INTERSTITIAL_MIN_LEVEL = 30;
    static constexpr std::int32_t MIN_LEVEL_FOR_FB_LOGIN = 3;
    // Lies below the intro level that follows, 10 against 16.
    static constexpr std::int32_t MultipleRewarded_AvailableAfterLevel = 10;
    static constexpr std::int32_t MultipleRewarded_ShowIntroOnLevel = 16;
    static constexpr std::int32_t FreeRandomBooster_Min_Next_Level = 5;
    static constexpr std::int32_t MIN_LEVEL_FOR_NON_CONSUMABLES = 15;
    static constexpr std::int32_t MAGIC_BALLS_EVENT_START_AFTER = 21;
    // A number of levels, and the next constant a number of places; neither is a player level to
    // reach.
    static constexpr std::int32_t MAGIC_BALLS_PLAYER_HAS_AT_LEAST_X_LEVELS = 50;
    static constexpr std::int32_t END_MAGIC_BALLS_TOP_PLACES = 3;
    // Done map tasks the friends tutorial waits for.
    static constexpr std::int32_t FriendTutorial_CompletedTasks = 30;

    // The map task of the friends tutorial: 44 with the friends feature on, else -100 (no task).
    static std::int32_t TaskId_FriendsTutorial();
};

}  // namespace bw
