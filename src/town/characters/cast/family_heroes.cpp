/*
 * Gives Grandpa and Granny their actions through two initSupportedActions overrides. Each action
 * ties a name to a callable or to a standardActions row; the callables build a new step list
 * whenever they run, typically a walk, an animator state with its prop, and a closing wait.
 * Actions with their own walk or several phases are written out as lambdas, and the rest are table
 * rows. Reactions and self-performed actions come last and refer to actions by name, so renaming
 * an action means changing those strings too.
 */
#include "town/characters/cast/family_heroes.h"

namespace bw {
namespace {

// In the lambdas below, kObject goes with callables that read p.interactionWith, and kFree with
// callables that ignore their parameter. Keep the pairing when adding an action, since the type is
// where the need for an object is declared.
constexpr HeroActionType kObject = HeroActionType::WorldObjectRequired;
constexpr HeroActionType kFree = HeroActionType::NoRequirements;

}  // namespace

// A null seat is accepted: the position falls back to the origin, so the walk aims at (-0.01, 0,
// -0.1). A seat at (2, 0, 5) gives (1.99, 0, 4.9).
HeroActionPtr commonSeatingWalk(const SerObjectPtr& seat) {
    const engine::Vector3 at = seat ? seat->position : engine::Vector3::zero();
    return Hero3D::walkNear({at.x - 0.01f, at.y, at.z - 0.1f}, WalkTargetAction::Angle180);
}

void GrandpaHero3D::initSupportedActions() {
    // Local helper for actions that share the seat walk. The inner lambda copies this, the two
    // char pointers and the hold, because it can run after this method has returned. Only the
    // pointers are copied, not the text, so pass string literals; a pointer into a temporary
    // string would dangle.
    const auto seated = [this](const char* name, const char* state, const char* prop, float hold) {
        action(
            name,
            [this, state, prop, hold](const HeroActionParameter& p) {
                // The walk is listed ahead of the state, and the hold is appended around the whole
                // list, so it follows both steps. For "Sit" that means the walk, "sitting" without
                // a prop, then a wait of 4.7.
                return HeroAction::appendWaitTime(
                    std::make_shared<HeroAction_List>(
                        std::vector<HeroActionPtr>{commonSeatingWalk(p.interactionWith), playState(state, prop, 0.1f)}),
                    hold);
            },
            kObject);
    };
    seated("Sit", "sitting", "", 4.7f);
    seated("SitRead", "sitting_read", "newspaper", 4.0f);
    action(
        "SitDrink",
        [this](const HeroActionParameter& p) {
            // Reads the position without a null check, unlike commonSeatingWalk, so it depends on
            // the object that kObject requires. The target also lies on the other side of the
            // chair: for a chair at z = 5 the walk aims at 5.1, where commonSeatingWalk would aim
            // at 4.9.
            const engine::Vector3 at = p.interactionWith->position;
            return HeroAction::appendWaitTime(std::make_shared<HeroAction_List>(std::vector<HeroActionPtr>{
                                                  walkNear({at.x, at.y, at.z + 0.1f}, WalkTargetAction::Angle180),
                                                  playState("sitting_drink", "cupOfTea", 0.1f)}),
                                              5.7f);
        },
        kObject);
    action(
        "Phoning",
        [this](const HeroActionParameter&) {
            // Three phases share the "phone" prop, and the waits between them keep each state on
            // before the next one replaces it. The last phase has its wait appended instead of
            // listed: 2.27 + 5.0 + 1.5 makes 8.77 of waiting in total.
            return HeroAction::appendWaitTime(
                std::make_shared<HeroAction_List>(std::vector<HeroActionPtr>{
                    playState("phone_start", "phone", 0.0f), std::make_shared<HeroAction_Wait>(2.27f),
                    playState("phone_progress", "phone", 0.1f), std::make_shared<HeroAction_Wait>(5.0f),
                    playState("phone_end", "phone", 0.0f)}),
                1.5f);
        },
        kFree);
    // The first string is the action's name and the second the animator state; they are separate
    // keys and are matched separately. Only "Reading" names a type here, and the other rows take
    // the row's default.
    standardActions({
        {"Applause", "applause", "", 0.1f, 1.7f},
        {"Reading", "reading", "newspaper", 0.1f, 3.2f, kObject},
        {"WorkHammerStandLow", "work_hammer_stand_low", "hammer", 0.2f, 3.2f},
        {"WorkHammerStand", "work_hammer_stand", "hammer", 0.2f, 3.2f},
        {"WorkHammerSit", "work_hammer_sit", "hammer", 0.2f, 4.0f},
        {"WorkWithHammerRestore", "work_with_hammer_restore", "smallHammer", 0.1f, 3.0f},
        {"WorkScrewdriver", "work_screwdriver", "screwdriver", 0.1f, 3.0f},
        {"WorkWithMountSit", "work_with_mount_sit", "mount", 0.1f, 3.16f},
        {"PaintSit", "paint_sit", "brush", 0.1f, 2.4f},
        {"PaintStand", "paint_stand", "brush", 0.1f, 2.0f},
        {"WorkDigStand", "work_dig_stand", "grandpaShovel", 0.1f, 2.4f},
        {"MakeStatue", "make_statue", "doily", 0.1f, 2.67f},
        {"WorkRestorePapersStand", "work_restore_papers_stand", "brushSquare", 0.1f, 2.67f},
        {"WorkRestorePlate", "work_restore_plate", "plate", 0.1f, 2.0f},
        {"HoldLetter", "hold_letter", "letter", 0.1f, 4.0f},
        {"RubCello", "rub_cello", "ragGrandpa", 0.2f, 3.39f},
        {"WithBookOpen", "with_book_open", "bookOpen", 0.1f, 1.13f},
        {"GivePresentBook", "give_present_book", "greenBook", 0.1f, 1.7f},
        {"Dance", "dance", "", 0.1f, 10.0f},
    });
    action(
        "ProgressPhone",
        [this](const HeroActionParameter&) {
            // Unlike "Phoning", this list stops at phone_progress, with no phone_end and no
            // closing wait. Whatever is performed next has to take the character out of the call.
            return std::make_shared<HeroAction_List>(std::vector<HeroActionPtr>{
                playState("phone_start", "phone", 0.0f), std::make_shared<HeroAction_Wait>(2.0f),
                playState("phone_progress", "phone", 0.1f)});
        },
        kFree);
    standardActions({
        {"Eat", "eat", "tableSpoon", 0.1f, 2.5f},
        {"Satisfied", "satisfied", "", 0.1f, 3.0f},
        {"WorkFloor", "work_floor", "hammer", 0.1f, 4.0f},
        {"SmallShakeHead", "small_shake_head", "", 0.1f, 2.0f},
        {"SmallScratchHead", "small_scratch_head", "", 0.1f, 2.0f},
        {"SmallHandsExplain", "small_hands_explain", "", 0.1f, 2.0f},
        {"SmallThink", "small_think", "", 0.1f, 2.0f},
        {"SmallLaugh", "small_laugh", "", 0.1f, 3.0f},
        {"SmallHandsOnBelt", "small_hands_on_belt", "", 0.1f, 4.0f},
        {"SmallHoldArms", "small_hold_arms", "", 0.1f, 2.0f},
        {"SmallSurprised", "small_surprised", "", 0.1f, 2.0f},
        {"SmallThinkSit", "small_think_sit", "", 0.1f, 2.0f},
    });
    // The category leads to the "SitDrink" lambda above, which needs the chair as its interaction
    // object.
    reaction(ClickActionCategory::ChairForGrandpaTeaing, "SitDrink");
    // The three self-performed names are all registered above, and none of them is registered with
    // kObject, so they do not depend on a chair or other target.
    selfPerforming("Phoning");
    selfPerforming("SmallScratchHead");
    selfPerforming("SmallThink");
}

void GrannyHero3D::initSupportedActions() {
    // Looks for the look among the children only when none has been assigned, so a renderer set
    // beforehand is kept.
    if (!skinnedMeshRenderer) skinnedMeshRenderer = getComponentInChildren<CharacterLook>(true);
    // Same shape as Grandpa's seated helper, with a flag that picks the walk. The captured
    // pointers again have to be string literals, because the lambda keeps them after this method
    // returns.
    const auto atObject = [this](const char* name, const char* state, const char* prop, float hold, bool seat) {
        action(
            name,
            [this, state, prop, hold, seat](const HeroActionParameter& p) {
                // Seats get the offset walk of commonSeatingWalk; other objects use walkToObject.
                // "DrinkTea" therefore approaches its chair like "Sit", while "DustClean" and
                // "Watering" walk to the object itself.
                HeroActionPtr walk = seat ? commonSeatingWalk(p.interactionWith) : walkToObject(p.interactionWith);
                return HeroAction::appendWaitTime(
                    std::make_shared<HeroAction_List>(std::vector<HeroActionPtr>{walk, playState(state, prop, 0.1f)}),
                    hold);
            },
            kObject);
    };
    standardActions({
        {"PlayCards", "play_cards", "grannycards", 0.2f, 120.0f, kObject},
        {"Applause", "applause", "", 0.1f, 1.6f},
        {"Delight", "delight", "", 0.1f, 2.8f},
    });
    atObject("DustClean", "dust_clean", "dustCleaner", 6.27f, false);
    atObject("DrinkTea", "sitting_drink", "cupOfTea", 5.4f, true);
    atObject("Sit", "sitting", "", 4.0f, true);
    atObject("Watering", "watering", "wateringCan", 5.0f, false);
    action(
        "Phoning",
        [this](const HeroActionParameter&) {
            // Same phases as Grandpa's call with her own timing: 2.0 + 5.3 + 1.6 makes 8.9 of
            // waiting. Adjust the wait that follows a state when that state's length changes.
            return HeroAction::appendWaitTime(
                std::make_shared<HeroAction_List>(std::vector<HeroActionPtr>{
                    playState("phone_start", "phone", 0.0f), std::make_shared<HeroAction_Wait>(2.0f),
                    playState("phone_progress", "phone", 0.1f), std::make_shared<HeroAction_Wait>(5.3f),
                    playState("phone_end", "phone", 0.0f)}),
                1.6f);
        },
        kFree);
    standardActions({{"Dance", "dance", "", 0.1f, 10.0f}, {"Mirror", "mirror", "", 0.1f, 3.3f}});
    action(
        "ProgressPhone",
        [this](const HeroActionParameter&) {
            return std::make_shared<HeroAction_List>(std::vector<HeroActionPtr>{
                playState("phone_start", "phone", 0.0f), std::make_shared<HeroAction_Wait>(2.0f),
                playState("phone_progress", "phone", 0.1f)});
        },
        kFree);
    standardActions({
        {"ServeTable", "serve_table", "", 0.1f, 2.5f},
        {"SalverInHands", "salver_in_hands", "salver", 0.1f, 1.67f},
        {"HoldPhotoAlbum", "hold_photo_album", "photoAlbum", 0.2f, 4.0f},
        {"ReadBook", "read_book", "yellowBook", 0.2f, 4.0f},
        {"ShowAliceDress", "show_alice_dress", "aliceDress", 0.1f, 2.0f},
        {"ReadLetter", "read_letter", "letter", 0.2f, 4.0f},
        {"Cooking", "cooking", "mixer", 0.2f, 4.0f},
        {"Tasting", "tasting", "spoon", 0.2f, 4.0f},
        {"GiveCookbook", "give_cookbook", "cookBook", 0.1f, 2.5f},
        {"TurnOffOven", "turn_off_oven", "", 0.1f, 3.0f},
        {"GiftPackage", "gift_package", "craftBag", 0.1f, 2.0f},
        {"SmallHandsCrossed", "small_hands_crossed", "", 0.1f, 2.0f},
        {"SmallShakeHead", "small_shake_head", "", 0.1f, 2.0f},
        {"SmallHeadNo", "small_head_no", "", 0.1f, 2.0f},
        {"SmallHandsOnBreastScared", "small_hands_onbreast_scared", "", 0.1f, 2.0f},
        {"SmallHandsOnWaist", "small_hands_onwaist", "", 0.1f, 2.0f},
        {"SmallHandsExplain", "small_hands_explain", "", 0.1f, 2.0f},
        {"SmallThink", "small_think", "", 0.1f, 2.0f},
        {"SmallScoldHand", "small_scold_hand", "", 0.1f, 2.0f},
        {"SmallSuprisedGood", "small_suprised_good", "", 0.1f, 2.0f},
        {"SmallSplashesWithHands", "small_splashes_with_hands", "", 0.1f, 2.0f},
        {"SmallFingerUp", "small_finger_up", "", 0.1f, 2.0f},
    });
    // Both costumes pass addresses of members, not copies, so the renderer and material names must
    // stay at the same place for as long as the actions can use them. They live in the hero
    // itself, which ties them to its lifetime.
    costumeAction("MakeDressNormal", &skinnedMeshRenderer, &normalMaterial);
    costumeAction("MakeDressRed", &skinnedMeshRenderer, &redDressMaterial);
    // Bushes and flowers share one action; the lambda walks to whichever object it is given.
    reaction(ClickActionCategory::Bush, "Watering");
    reaction(ClickActionCategory::Flowers, "Watering");
    reaction(ClickActionCategory::ChairForGrannyTeaing, "DrinkTea");
    selfPerforming("SmallThink");
    selfPerforming("Delight");
}

}  // namespace bw
