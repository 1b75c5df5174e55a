/*
 * Names the tutorials by the strings under which TutorialManager records them as finished. They
 * are compared as whole strings, so changing a value makes players who finished that lesson count
 * as not having done so, and two lessons with the same value finish together.
 */
#pragma once

namespace bw::tutorial_ids {

inline constexpr const char* WelcomeDialog = "Welcome-Dialog";
inline constexpr const char* HowToMerge = "How-To-Merge";
inline constexpr const char* GeneratorsUsage = "Generators-Usage";
inline constexpr const char* SecondGeneratorUsage = "Second-Generator-Usage";
inline constexpr const char* LevelArrow = "Back-To-Level-Arrow";
inline constexpr const char* OpenChest = "Open-Chest";
inline constexpr const char* SpeedUpItem = "Speed-Up-Item";
// Shared by the pending-items hint and the daily-bonus lesson: stored records rely on it.
inline constexpr const char* AddPrizeItem = "Add-Prize-Item";
inline constexpr const char* FirstBoardTask = "First-Board-Task-Completed";
inline constexpr const char* SecondBoardTask = "Second-Board-Task-Completed";
inline constexpr const char* MergeExperience = "Merge-Experience";
inline constexpr const char* FirstMapTask = "First-Map-Task-Completed";
// Differs from SecondBoardTask only by the missing "Board" in its value; the two are separate
// records.
inline constexpr const char* SecondTask = "Second-Task-Completed";
inline constexpr const char* ThirdTask = "Third-Task-Completed";
inline constexpr const char* FreeEnergy = "Free-Energy";
inline constexpr const char* Inventory = "Put-Item-Into-Storage";
// Some values start with "Tutorial-" and others, such as the one above, do not, so the prefix
// cannot be used to recognise an id.
inline constexpr const char* SkipTimeBooster = "Tutorial-Skip-Time-Booster";
inline constexpr const char* BreakdownBooster = "Tutorial-Breakdown-Booster";
inline constexpr const char* Friends = "Tutorial-Friends";
inline constexpr const char* FullPocket = "Tutorial-Full-Pocket";
inline constexpr const char* InfoButton = "Info-Button";
inline constexpr const char* DecorationChest = "Tutorial-Decoration-Chest";
inline constexpr const char* PiggyBankCollectCrystals = "Piggy-Bank-Collect-Crystals";
inline constexpr const char* Shop = "Tutorial-Shop";
inline constexpr const char* Duplicate = "Tutorial-Duplicate";

}  // namespace bw::tutorial_ids
