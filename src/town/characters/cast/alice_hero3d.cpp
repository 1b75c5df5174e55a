/*
 * Fills in the main character's actions: most are one animation state with an optional prop, while
 * the bench, the watering and the talk are put together from several steps when they are asked
 * for. initSupportedActions() registers actions by name and then ties kinds of clicked objects to
 * those names, so a click leads to a name and the name to a builder. onAppear() greets once per
 * run and subscribes to dialogue events, which cancel the current action and switch the idle lock;
 * onDestroy() takes the listeners off again.
 */
#include "town/characters/cast/alice_hero3d.h"

#include "platform/engine/engine.h"
#include "town/characters/map_view/characters_map_view.h"

namespace bw {
namespace {

constexpr HeroActionType kObject = HeroActionType::WorldObjectRequired;

}  // namespace

// The limits cut the range 0 to 1 into 30% idle, 30% tea and 40% reading. The comparisons are
// strict, so 0.3f itself gives tea and 0.6f gives reading. The second test relies on the first
// having taken the low values.
AliceHero3D::SittingSubAction AliceHero3D::sittingVariant(float r) {
    if (r < 0.3f) return SittingSubAction::Idle;
    if (r < 0.6f) return SittingSubAction::DrinkingTea;
    return SittingSubAction::Reading;
}

HeroActionPtr AliceHero3D::benchWalk(const SerObjectPtr& bench) const {
    // The bench is read without a test. The actions that lead here are registered with kObject,
    // which asks for a world object, and a new caller must keep to that.
    const engine::Vector3 at = bench->position;
    // Any category other than Bench_Left takes the second set of values. The two seats swap their
    // x and z offsets: a bench at (2, 1, 3) gives the seat (1.99, 0.7, 2.9) on the left and (1.9,
    // 0.7, 2.99) otherwise.
    const bool left = getClickActionType(bench.get()) == ClickActionCategory::Bench_Left;
    const engine::Vector3 seat = left ? engine::Vector3{at.x - 0.01f, at.y - 0.3f, at.z - 0.1f}
                                      : engine::Vector3{at.x - 0.1f, at.y - 0.3f, at.z - 0.01f};
    auto walk =
        std::make_shared<HeroAction_MoveTo>(seat, left ? WalkTargetAction::Angle180 : WalkTargetAction::Angle270, true);
    walk->setFinalPosition(seat);
    return walk;
}

HeroActionPtr AliceHero3D::sitting(const SerObjectPtr& bench) const {
    const SittingSubAction variant = sittingVariant(engine::Engine::current().random().value());
    HeroActionPtr play;
    switch (variant) {
        case SittingSubAction::DrinkingTea:
            play = playState("sitting_drinking_tea", "teaCup", 0.1f);
            break;
        case SittingSubAction::Idle:
            play = playState("sitting_idle", "", 0.0f);
            break;
        case SittingSubAction::Reading:
            play = playState("sitting_reading", "book", 0.1f);
            break;
    }
    auto seated = std::make_shared<HeroAction_List>(std::vector<HeroActionPtr>{benchWalk(bench), play});
    // The variant drawn above also picks the remarks, so the book in the hand goes with the book
    // batch, while tea and plain sitting share the bench batch.
    const char* batch = variant == SittingSubAction::Reading ? "hero_book" : "hero_bench";
    return HeroAction::appendReturnToTrack(HeroAction::appendDialogOrWaitTime(seated, 12.0f, batch, 0.8f, 7.0f));
}

// Registered with no requirements, so unlike the bench actions it can be asked for without an
// object; the guard has to come before the position is read.
HeroActionPtr AliceHero3D::watering(const SerObjectPtr& object) const {
    if (!object) return walkToObject(nullptr);  // fails at once: the walk has no object to go to
    auto walk = std::make_shared<HeroAction_MoveTo>(object->position, WalkTargetAction::FaceTarget, true);
    walk->distanceToPoint = 0.7f;
    auto steps = std::make_shared<HeroAction_List>(std::vector<HeroActionPtr>{
        walk, std::make_shared<HeroAction_RotateTo>(object->position), playState("watering", "wateringCan", 0.3f)});
    const std::optional<std::string> batch = getDialogBatch(getClickActionType(object.get()));
    return HeroAction::appendDialogOrWaitTime(steps, 6.0f, batch.value_or(""), 0.8f, 1.0f);
}

HeroActionPtr AliceHero3D::goTalk(const SerObjectPtr& object) const {
    std::vector<HeroActionPtr> steps{walkToObject(object)};
    if (const std::optional<std::string> batch = getDialogBatch(getClickActionType(object.get()))) {
        steps.push_back(std::make_shared<HeroAction_DialogBatch>(*batch));
    }
    return std::make_shared<HeroAction_List>(std::move(steps));
}

void AliceHero3D::initSupportedActions() {
    if (!skinnedMeshRenderer) skinnedMeshRenderer = getComponentInChildren<CharacterLook>(true);
    // A row names the action, its animation state and its prop. The state has to be among
    // CharacterTemplates::stateNames() and the prop among propFields(), because the animator's
    // states and the prop templates are made from those lists. Rows ending in kObject ask for a
    // world object.
    standardActions({{"PlayChess", "play_chess", "", 0.2f, 120.0f, kObject},
                     {"PlayCards", "play_cards", "cards", 0.2f, 120.0f, kObject}});
    action(
        kActionWatering, [this](const HeroActionParameter& p) { return watering(p.interactionWith); },
        HeroActionType::NoRequirements);
    standardActions({{"Applause", "applause", "", 0.1f, 1.6f}, {"Sweeping", "sweeping", "broom", 0.3f, 3.19f}});
    // The lambda builds new steps each time the action is asked for, so the random variant in
    // sitting() is drawn per request and not once at registration.
    action(
        kActionSitting, [this](const HeroActionParameter& p) { return sitting(p.interactionWith); }, kObject);
    action(
        "Reading",
        [this](const HeroActionParameter&) {
            return HeroAction::appendDialogOrWaitTime(playState("reading", "book", 0.3f), 8.0f, "hero_book", 0.8f,
                                                      3.0f);
        },
        HeroActionType::NoRequirements);
    standardActions({{"ReadingTextbook", "reading_textbook", "book", 0.2f, 3.5f}});
    action(
        kActionGoTalk, [this](const HeroActionParameter& p) { return goTalk(p.interactionWith); }, kObject);
    // Costume actions are given the addresses of the renderer and material fields, not their
    // values, so these have to stay members and cannot become locals of this method.
    costumeAction("MakeNormal", &skinnedMeshRenderer, &normalMaterial);
    costumeAction("MakeWet", &skinnedMeshRenderer, &wetMaterial);
    costumeAction("MakePijama", &skinnedMeshRenderer, &pijamaMaterial);
    action(
        "Phone",
        [this](const HeroActionParameter&) {
            return HeroAction::appendDialogOrWaitTime(playState("phone", "phone", 0.2f), 9.4f, "hero_phoning", 0.9f,
                                                      9.4f);
        },
        HeroActionType::NoRequirements);
    // Shares the bench walk with kActionSitting but plays the idle state alone, with no random
    // variant, no remarks and no return to the track.
    action(
        kActionStartSittingIdle,
        [this](const HeroActionParameter& p) {
            return std::make_shared<HeroAction_List>(
                std::vector<HeroActionPtr>{benchWalk(p.interactionWith), playState("sitting_idle", "", 0.0f)});
        },
        kObject);
    standardActions({{"Laugh", "laugh", "", 0.1f, 3.0f}, {"SitStrokeCat", "sit_stroke_cat", "", 0.1f, 6.0f}});
    action(
        "ProgressPhone",
        [this](const HeroActionParameter&) {
            return std::make_shared<HeroAction_List>(std::vector<HeroActionPtr>{
                playState("phone_start", "phone", 0.0f), std::make_shared<HeroAction_Wait>(2.7f),
                playState("phone_progress", "phone", 0.3f)});
        },
        HeroActionType::NoRequirements);
    standardActions({
        {"WorkMop", "work_mop", "mop", 0.1f, 2.26f},
        {"PaintWall", "painting_wall", "platen", 0.1f, 2.26f},
        {"WaveTwoHands", "wave_two_hands", "", 0.1f, 3.0f},
        {"Shy", "shy", "", 0.1f, 2.7f},
        {"ChooseDress", "choose_dress", "grannyDress", 0.1f, 2.7f},
        {"WorkWithRag", "work_with_rag", "rag", 0.1f, 3.3f},
        {"WorkDigSit", "work_dig_sit", "shovel", 0.1f, 2.7f},
        {"WorkRake", "work_rake", "rake", 0.1f, 2.26f},
        {"ShowClock", "show_clock", "clock", 0.1f, 2.0f},
        {"DrawSketch", "draw_sketch", "pencil", 0.1f, 2.66f},
        {"WorkPlants", "work_plants", "", 0.1f, 2.66f},
        {"WorkRakeHight", "work_rake_hight", "rake", 0.2f, 2.26f},
        {"WorkSprayBush", "work_spray_bush", "spray", 0.2f, 2.0f},
        {"TeachTrick", "teach_trick", "cookie", 0.1f, 2.7f},
        {"BendOver", "bend_over", "", 0.1f, 2.0f},
        {"FindDogStand", "find_dog_stand", "", 0.1f, 2.7f},
        {"ListenToMusic", "listen_to_music", "", 0.1f, 9.0f},
        {"PlayWithCatSit", "play_with_cat_sit", "toyPink", 0.2f, 2.8f},
        {"WorkHandsUp", "work_hands_up", "", 0.1f, 3.0f},
        {"WorkHands", "work_hands", "", 0.1f, 3.0f},
        {"FireplaceBendOver", "fireplace_bend_over", "", 0.1f, 2.33f},
        {"InviteGuests", "invite_guests", "", 0.1f, 1.66f},
        {"TakeBook", "take_book", "girlBookSmall", 0.2f, 4.66f},
        {"ThrowToy", "throw_toy", "toyYellow", 0.2f, 2.0f},
        {"WorkCleanFireplace", "work_clean_fireplace", "fireplaceBrush", 0.2f, 3.83f},
        {"ShowPhoto", "show_photo", "photo", 0.2f, 3.66f},
        {"TakePhoto", "take_photo", "photocamera", 0.2f, 2.0f},
        {"PutVinyl", "put_vinyl", "vinyl", 0.2f, 2.0f},
        {"NewspaperRead", "newspaper_read", "girlNewspaper", 0.1f, 2.66f},
        {"HoldMap", "hold_map", "map", 0.2f, 3.0f},
        {"HoldPapers", "hold_papers", "papers", 0.2f, 2.0f},
        {"SitDrinkTea", "sitting_drinking_tea", "teaCup", 0.2f, 5.73f, kObject},
        {"SmallHandsExplain", "small_hands_explain", "", 0.1f, 2.4f},
        {"SmallHandsCrossed", "small_hands_crossed", "", 0.1f, 2.4f},
    });
    // Plays the same state as kActionWatering, but on the spot: no walk, no turn and no dialogue.
    action(
        "SmallWatering", [this](const HeroActionParameter&) { return playState("watering", "wateringCan", 0.2f); },
        HeroActionType::NoRequirements);
    standardActions({
        {"SmallThink", "small_think", "", 0.1f, 2.33f},
        {"SmallDelight", "small_delight", "", 0.1f, 2.7f},
        {"SmallAmazedSad", "small_amazed_sad", "", 0.1f, 2.0f},
        {"SmallScared", "small_scared", "", 0.1f, 2.5f},
        {"SmallSurprised", "small_surprised", "", 0.1f, 2.3f},
        {"SmallFingerUp", "small_finger_up", "", 0.1f, 1.7f},
        {"SmallCough", "small_cough", "", 0.1f, 2.33f},
    });
    costumeAction("MakeNormal", &skinnedMeshRenderer, &normalMaterial);
    costumeAction("MakePinkDress", &skinnedMeshRenderer, &pinkDressMaterial);

    reaction(ClickActionCategory::Bench_Left, kActionSitting);
    reaction(ClickActionCategory::Bench_Right, kActionSitting);
    reaction(ClickActionCategory::Bush, kActionWatering);
    reaction(ClickActionCategory::Flowers, kActionWatering);
    reaction(ClickActionCategory::Fountain, kActionGoTalk);
    selfPerforming("Phone");
    selfPerforming("Sweeping");
    selfPerforming("Reading");
    dialogBatch(ClickActionCategory::Bush, "hero_bushes_trees");
    dialogBatch(ClickActionCategory::Flowers, "hero_flowers");
    dialogBatch(ClickActionCategory::Fountain, "hero_fountains");
}

void AliceHero3D::onAppear() {
    if (!welcomeShown_) {
        // Static and set before the action starts, so a later appearance in the same run skips the
        // greeting, even for another AliceHero3D object.
        welcomeShown_ = true;
        // Without a parent the day is 0, so 0 and 1 both pick hero_welcome_day1, and from day 2 on
        // it is hero_welcome.
        const int day = parent ? parent->currentDayId() : 0;
        runHeroAction(std::make_shared<HeroAction_List>(std::vector<HeroActionPtr>{
                          std::make_shared<HeroAction_RotateToCamera>(), playState("wave_two_hands", "", 0.0f),
                          std::make_shared<HeroAction_DialogBatch>(day > 1 ? "hero_welcome" : "hero_welcome_day1"),
                          std::make_shared<HeroAction_PlayAnimation>(std::nullopt, 0.0f, false)}),
                      nullptr);
    }
    // Stands outside the if so that each appearance tries again: the dialogue viewer may not be
    // there at the first one.
    subscribeToDialogues();
}

void AliceHero3D::subscribeToDialogues() {
    ICharacterRemarks* remarks = ICharacterRemarks::current();
    // Once subscribed, further calls stop here, so the listeners are not added twice.
    if (subscribedTo_ || !remarks || !remarks->hasDialogViewer()) return;
    subscribedTo_ = remarks;
    // The listeners hold a reference that can be tested instead of a bare this, so an event that
    // arrives after the hero is gone does nothing.
    const engine::Ref<AliceHero3D> self(this);
    dialogStarted_ = remarks->onDialogStarted([self] {
        if (!self) return;
        self->cancelActiveAction();
        self->setShouldBeIdle(true);
    });
    dialogFinished_ = remarks->onDialogFinished([self] {
        if (!self) return;
        self->cancelActiveAction();
        self->setShouldBeIdle(false);
    });
}

void AliceHero3D::onDestroy() {
    // Listeners are removed only while the remembered service is still the current one. Otherwise
    // the stored pointer is just compared and not followed, as the object behind it may no longer
    // exist.
    if (subscribedTo_ && subscribedTo_ == ICharacterRemarks::current()) {
        if (dialogStarted_) subscribedTo_->removeDialogListener(*dialogStarted_);
        if (dialogFinished_) subscribedTo_->removeDialogListener(*dialogFinished_);
    }
    subscribedTo_ = nullptr;
    Hero3D::onDestroy();
}

}  // namespace bw
