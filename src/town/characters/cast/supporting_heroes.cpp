/*
 * Registers the actions of eight supporting characters and creates any character component from
 * its class name. Each initSupportedActions override is mainly a standardActions table, followed
 * for some characters by selfPerforming calls that name rows of that table. Jacob also switches
 * between two materials through his CharacterLook. addHeroByClassName maps a class name to a
 * function that adds the matching component, and it covers Alice and the family characters as
 * well, so their headers are needed here for complete types.
 */
#include "town/characters/cast/supporting_heroes.h"

#include "town/characters/cast/alice_hero3d.h"
#include "town/characters/cast/family_heroes.h"

#include <functional>
#include <map>

namespace bw {
namespace {

// Used for the card and chess rows, the only ones here that name a type; every other row takes the
// default.
constexpr HeroActionType kObject = HeroActionType::WorldObjectRequired;

}  // namespace

// Registers table rows only: no click reaction and no self-performed action is added here, so
// these actions have to be asked for by name.
void NeighbourHero3D::initSupportedActions() {
    standardActions({
        {"WorkHammerSit", "work_hammer_sit", "hammer", 0.2f, 3.0f},
        {"GivePresentBouquet", "give_present_bouquet", "neighborBouquett", 0.2f, 1.8f},
        {"Sit", "sit", "", 0.1f, 4.66f},
        {"WorkToolCase", "work_tool_case", "toolCase", 0.1f, 6.0f},
        {"WorkDrillStand", "work_drill_stand", "drill", 0.2f, 1.33f},
        {"PutGame", "put_game", "game", 0.2f, 1.8f},
        {"Paint", "paint", "spray", 0.2f, 3.0f},
        {"PlayGuitar", "play_guitar", "guitar", 0.1f, 5.0f},
        {"SmallScratchHead", "small_scratch_head", "", 0.1f, 2.33f},
        {"SmallApplause", "small_applause", "", 0.1f, 2.33f},
        {"SmallThink", "small_think", "", 0.1f, 2.16f},
        {"SmallHandsCrossed", "small_hands_crossed", "", 0.1f, 2.33f},
    });
}

void FriedrichHero3D::initSupportedActions() {
    standardActions({
        {"SmallLaught", "small_laught", "", 0.1f, 3.0f},
        {"SmallThink", "small_think", "", 0.1f, 2.0f},
        {"ApplauseSit", "applause_sit", "", 0.1f, 2.1f},
        {"Sit", "sit", "", 0.1f, 4.66f},
        {"MakeStatue", "make_statue", "elephantStatue", 0.1f, 3.88f},
        {"LightInHands", "light_in_hands", "lamp", 0.05f, 2.53f},
        {"HoldGiftBox", "hold_gift_box", "friedrichGiftBox", 0.1f, 1.5f},
        {"DrinkTea", "drink_tea", "cupOfTea", 0.2f, 5.0f},
        {"Evaluates", "evaluates", "paddlestick", 0.1f, 2.0f},
        {"Read", "read", "book", 0.2f, 3.0f},
    });
    // Both names repeat rows of the table above and have to change together with them. "Read"
    // brings the "book" prop with it, so a self-performed action is not limited to gestures
    // without props.
    selfPerforming("SmallThink");
    selfPerforming("Read");
}

void GardenWorkerHero3D::initSupportedActions() {
    standardActions({
        {"SmallApprove", "small_approve", "", 0.1f, 2.67f},
        {"SmallThink", "small_think", "", 0.1f, 2.0f},
        {"SmallSplashesHands", "small_splashes_hands", "", 0.1f, 2.0f},
        {"SmallLaugh", "small_laugh", "", 0.1f, 2.0f},
        {"SmallApplause", "small_applause", "", 0.1f, 2.27f},
        {"WorkWithRake", "work_with_rake", "gardenworkerRake", 0.2f, 2.26f},
        {"GivePresentBox", "give_present_box", "box", 0.2f, 2.0f},
    });
}

void JacobHero3D::initSupportedActions() {
    // Keeps a renderer that is already assigned and searches the children only when there is none.
    // Both costume actions below refer to this one member, so they always act on the same look.
    if (!skinnedMeshRenderer) skinnedMeshRenderer = getComponentInChildren<CharacterLook>(true);
    // Passes pointers to the members instead of their values. The members must outlive the
    // actions, so do not replace them with locals or temporaries.
    costumeAction("WearTunic", &skinnedMeshRenderer, &tunicMaterial);
    costumeAction("WearTshirt", &skinnedMeshRenderer, &tshirtMaterial);
    // Action name and state name are independent keys and need not resemble each other:
    // "TakeChampionCup" plays "champion_cup", and "SmallSuprised" plays "small_surprised".
    // Renaming one side leaves the other untouched, so check the users of each before changing it.
    standardActions({
        {"Cut", "cut", "knife", 0.1f, 2.0f},
        {"TakePot", "take_pot", "soupPot", 0.1f, 2.0f},
        {"TakeChampionCup", "champion_cup", "championCup", 0.1f, 2.0f},
        {"SmallDelight", "small_delight", "", 0.1f, 2.5f},
        {"SmallHandsExplain", "small_hands_explain", "", 0.1f, 2.0f},
        {"SmallSuprised", "small_surprised", "", 0.1f, 2.0f},
        {"SmallThink", "small_think", "", 0.1f, 3.5f},
    });
    selfPerforming("SmallThink");
}

void LinHero3D::initSupportedActions() {
    // State names are used exactly as written, including the apostrophe in "small_don't_know"; a
    // tidied spelling would be a different key.
    standardActions({
        {"Applause", "applause", "", 0.1f, 3.0f},
        {"WorkPlant", "work_plant", "", 0.1f, 3.0f},
        {"WorkNet", "work_net", "net", 0.2f, 3.0f},
        {"SmallAmazedSad", "small_amazed_sad", "", 0.1f, 3.0f},
        {"SmallDontKnow", "small_don't_know", "", 0.1f, 3.0f},
        {"SmallFingerUp", "small_finger_up", "", 0.1f, 3.0f},
        {"SmallHandsExplain", "small_hands_explain", "", 0.1f, 3.0f},
        {"SmallHandsNo", "small_hands_no", "", 0.1f, 3.0f},
        {"SmallHappy", "small_happy", "", 0.1f, 3.0f},
        {"SmallThink", "small_think", "", 0.1f, 3.0f},
    });
    selfPerforming("SmallHappy");
}

void LucasHero3D::initSupportedActions() {
    standardActions({
        {"SmallHandsExplain", "small_hands_explain", "", 0.1f, 2.0f},
        {"PlayCello", "play_cello", "fiddlestick", 0.1f, 9.0f},
        {"GiftMusicBox", "gift_music_box", "musicBox", 0.1f, 1.2f},
        {"Sit", "sit", "", 0.1f, 4.76f},
    });
}

void MarieHero3D::initSupportedActions() {
    // The two games are the rows that require an object, and their last number is 120, against 2.5
    // or 3 for the others, so they are meant to last far longer than a gesture.
    standardActions({
        {"PlayChess", "play_chess", "", 0.2f, 120.0f, kObject},
        {"PlayCards", "play_cards", "mariecards", 0.2f, 120.0f, kObject},
        {"SmallApplause", "small_applause", "", 0.1f, 2.5f},
        {"SmallApprove", "small_approve", "", 0.1f, 2.5f},
        {"SmallHandsExplain", "small_hands_explain", "", 0.1f, 2.5f},
        {"SmallLaught", "small_laught", "", 0.1f, 2.5f},
        {"SmallShakeHead", "small_shake_head", "", 0.1f, 2.5f},
        {"SmallThink", "small_think", "", 0.1f, 2.5f},
        {"Work", "work", "", 0.1f, 3.0f},
    });
}

void ShantiHero3D::initSupportedActions() {
    // Only "PlayCards" needs an object. Its prop is Shanti's own "shantiCards"; Marie's row of the
    // same name and state uses "mariecards".
    standardActions({
        {"PlayCards", "play_cards", "shantiCards", 0.2f, 120.0f, kObject},
        {"SmallShakeHead", "small_shake_head", "", 0.1f, 2.0f},
        {"SmallHandsExplain", "small_hands_explain", "", 0.1f, 3.0f},
        {"SmallDelight", "small_delight", "", 0.1f, 3.0f},
        {"GivePresentBox", "give_present_box", "giftbox", 0.2f, 2.0f},
        {"SmallLaught", "small_laught", "", 0.1f, 2.5f},
        {"SmallSplashesWithHands", "small_splashes_with_hands", "", 0.1f, 3.0f},
        {"SmallThink", "small_think", "", 0.1f, 3.0f},
    });
}

// The match is exact and case-sensitive: "LucasHero3D" adds a LucasHero3D, while "Lucas" or an
// empty name returns nullptr and leaves the object unchanged. A name that matches adds a component
// on every call, as nothing here looks for an existing one.
Hero3D* addHeroByClassName(engine::GameObject& object, std::string_view className) {
    using Maker = std::function<Hero3D*(engine::GameObject&)>;
    // T appears only as a template parameter and cannot be deduced, hence the explicit operator()
    // calls below. The lambda it returns captures nothing, so the stored makers do not depend on
    // this local.
    const auto maker = []<typename T>() -> Maker {
        return [](engine::GameObject& target) -> Hero3D* { return target.addComponent<T>(); };
    };
    // Built once, on the first call, and then reused. The string_view keys stay valid because they
    // point at literals. A new character class needs a row here, or its name will be treated as
    // unknown.
    static const std::map<std::string_view, Maker> makers{
        {"AliceHero3D", maker.operator()<AliceHero3D>()},
        {"GrandpaHero3D", maker.operator()<GrandpaHero3D>()},
        {"GrannyHero3D", maker.operator()<GrannyHero3D>()},
        {"MomHero3D", maker.operator()<MomHero3D>()},
        {"KittyMimiHero3D", maker.operator()<KittyMimiHero3D>()},
        {"RacoonHero3D", maker.operator()<RacoonHero3D>()},
        {"GardenStylistHero3D", maker.operator()<GardenStylistHero3D>()},
        {"GenericHero3D", maker.operator()<GenericHero3D>()},
        {"NeighbourHero3D", maker.operator()<NeighbourHero3D>()},
        {"FriedrichHero3D", maker.operator()<FriedrichHero3D>()},
        {"GardenWorkerHero3D", maker.operator()<GardenWorkerHero3D>()},
        {"JacobHero3D", maker.operator()<JacobHero3D>()},
        {"LinHero3D", maker.operator()<LinHero3D>()},
        {"LucasHero3D", maker.operator()<LucasHero3D>()},
        {"MarieHero3D", maker.operator()<MarieHero3D>()},
        {"ShantiHero3D", maker.operator()<ShantiHero3D>()},
    };
    const auto found = makers.find(className);
    return found == makers.end() ? nullptr : found->second(object);
}

}  // namespace bw
