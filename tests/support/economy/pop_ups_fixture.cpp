/*
 * Sets up a headless screen with an opened "Board" scene, on which energy, gift and message
 * pop-ups can be run from frame to frame. The constructor registers scenes and flying-piece
 * templates, initialises the economy managers, and then runs a loading task that builds the board
 * and stores its pointer. Tests change the economy through helpers that write the record first and
 * initialise the manager after it, then step the loop until a pop-up reaches the wanted state.
 * TearDown destroys the board before the fixture's services are uninstalled.
 */
#include "support/economy/pop_ups_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "core/resources/sprite_names.h"
#include "core/ticker/each_second.h"
#include "game/economy/common/record_parts.h"
#include "game/economy/energy/energy_manager.h"
#include "game/economy/levels/experience_manager.h"
#include "game/economy/wallet/crystals_manager.h"
#include "platform/engine/game_object.h"
#include "platform/render/headless_backend.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_root.h"
#include "record/player/player.h"
#include "screens/economy/energy/energy_pop_up.h"
#include "screens/economy/gifts/chest_coins_pop_up.h"
#include "screens/economy/gifts/modifications_reward_pop_up.h"
#include "screens/economy/gifts/open_gift_pop_up.h"
#include "shell/loading/loading_task_runner.h"
#include "shell/popups/message_pop_up_designs.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"

namespace bw::test {

namespace {

// These names tie a counter to its flying piece: the counter reports the name, and registerPiece
// must have registered a template under the same one.
constexpr const char* kEnergyPiece = "Test.Piece.Energy";
constexpr const char* kCoinsPiece = "Test.Piece.Coins";

// Answers the new sprite so that a caller can go on to give it a picture; without one it stays a
// block of plain colour.
ui::Sprite& block(engine::GameObject& object, int width, int height, render::Color color, int depth) {
    auto* sprite = object.addComponent<ui::Sprite>();
    sprite->setSize(width, height);
    sprite->setColor(color);
    sprite->setDepth(depth);
    return *sprite;
}

engine::GameObject& child(engine::GameObject& parent, const char* name, float x, float y) {
    engine::GameObject* object = engine::GameObject::create(name, &parent);
    // The position is relative to the parent, so plates placed under the strip move along with it.
    object->transform().setLocalPosition({x, y, 0.0f});
    return *object;
}

ui::Label& label(engine::GameObject& object, int width) {
    auto* text = object.addComponent<ui::Label>();
    text->setSize(width, 44);
    text->setFontSize(34);
    text->setColor(render::Color::fromBytes(52, 40, 30));
    text->setDepth(3);
    return *text;
}

// A counter plate of the strip: its picture is where flights land.
ConsumablePrizeDestination plate(ConsumableAutoUpdate& counter, std::string_view icon) {
    // The counter must already be attached to its plate object, since the icon is created under
    // that object.
    engine::GameObject& object = counter.gameObject();
    engine::GameObject& picture = child(object, "Icon", -70.0f, 0.0f);
    block(picture, 72, 72, render::Color::white(), 2).setSprite(icon);
    picture.addComponent<UTweenable>();
    // The icon carries the tweenable node while the tween manager sits on the plate itself, and
    // the counter is given both.
    counter.setTweenNode(picture.getComponent<UTweenable>());
    counter.setTween(object.addComponent<UTweenManager>());
    ConsumablePrizeDestination destination;
    destination._destination = &picture;
    destination._autoUpdate = &counter;
    return destination;
}

// Counts the coins its plate is shown, as the board's coins counter does.
class CoinsCounter : public TopPanelConsumableAutoUpdate {
public:
    std::optional<std::string> flyingPrizeTemplate() const override { return kCoinsPiece; }
    // A fixed amount that does not follow the player's coins; a test sees other numbers only
    // through updateDisplay.
    std::int32_t getCurrentCount() const override { return 500; }
    void updateDisplay(std::int32_t newCount) override {
        // The label is assigned after the component has been added, so an update before that has
        // nothing to write to.
        if (label) label->setText(std::to_string(newCount));
    }
    engine::Ref<ui::Label> label;
};

// Runs when the scene "Board" is opened. It fills in the PanelScene's destinations, counter and
// viewer, which the prize flights and tests later read from that component.
void buildBoard(engine::GameObject& root) {
    root.addComponent<ui::Panel>();
    ui::addUiRoot(root);
    auto* scene = root.addComponent<PanelScene>();
    block(child(root, "Ground", 0.0f, 0.0f), 1080, 2400, render::Color::fromBytes(120, 190, 90), 0);
    engine::GameObject& strip = child(root, "TopPanel", 0.0f, 885.0f);
    block(strip, 1080, 136, render::Color::fromBytes(120, 84, 56), 1);

    engine::GameObject& energyPlate = child(strip, "Energy", -170.0f, 0.0f);
    block(energyPlate, 220, 96, render::Color::fromBytes(250, 240, 220), 1);
    auto* energy = energyPlate.addComponent<EnergyQuantityAutoUpdate>();
    // The labels and piece name are set before plate() wraps the counter as a destination.
    energy->countLabel = &label(child(energyPlate, "Count", 40.0f, 0.0f), 128);
    energy->timerLabel = &label(child(energyPlate, "Timer", 40.0f, -30.0f), 128);
    energy->pieceTemplate = kEnergyPiece;
    scene->panel.energyDestination = plate(*energy, sprite_names::kPanelEnergy);
    scene->energyCounter = energy;

    engine::GameObject& coinsPlate = child(strip, "Coins", -405.0f, 0.0f);
    block(coinsPlate, 220, 96, render::Color::fromBytes(250, 240, 220), 1);
    auto* coins = coinsPlate.addComponent<CoinsCounter>();
    coins->label = &label(child(coinsPlate, "Count", 40.0f, 0.0f), 128);
    scene->panel.coinsDestination = plate(*coins, sprite_names::kPanelCoins);

    engine::GameObject& flights = child(root, "FlyAnimations", 0.0f, 0.0f);
    // The viewer takes its tween manager and panel by reference. As arguments they are added to
    // the object before the viewer is constructed.
    scene->viewer = flights.addComponent<SceneFlyAnimationViewer>(*flights.addComponent<UTweenManager>(),
                                                                  *flights.addComponent<ui::Panel>());
}

void registerPiece(engine::ObjectTemplates& templates, const char* name, std::string_view icon) {
    // The lambda keeps icon as a view, not a copy, so the characters behind it must outlive the
    // registered template. The body runs for each instance made, not at registration.
    templates.registerTemplate(name, [icon](engine::TemplateInstance& instance) {
        block(*instance.root, 64, 64, render::Color::white(), 5).setSprite(icon);
        instance.root->addComponent<UTweenable>();
        instance.root->addComponent<ConsumablePrizeFlyingPiece>();
    });
}

}  // namespace

PopUpsEconomyFixture::PopUpsEconomyFixture() {
    render::RendererOptions options;
    options.spriteRoot = BW_SOURCE_DATA_DIR;
    renderer =
        std::make_unique<render::Renderer>(std::make_unique<render::HeadlessBackend>(1080, 1920), std::move(options));
    uiSystem = std::make_unique<ui::UiSystem>(loop.engine, *renderer);
    // The installed pointer refers to a member of this fixture, so the destructor has to take it
    // out again.
    EnergyRouteServices::install(&routeServices);
    EachSecond::Instance();
    loop.step();

    engine::SceneManager& scenes = loop.engine.scenes();
    // Registration comes before the loading task below, which opens "Board" by name.
    scenes.registerScene("Board", buildBoard);
    registerMessagePopUpDesigns(scenes);
    EnergyPopUp::registerScene(scenes);
    OpenGiftPopUp::registerScene(scenes);
    ModificationsRewardPopUp::registerScene(scenes);
    ChestCoinsPopUp::registerScene(scenes);
    registerPiece(loop.engine.templates(), kEnergyPiece, sprite_names::kPanelEnergy);
    registerPiece(loop.engine.templates(), kCoinsPiece, sprite_names::kPanelCoins);

    ExperienceManager::Instance().init();
    // Tests begin with no energy and no crystals; zero is below the maximum, so the refill clock
    // starts as well.
    startEnergy(0);
    giveCrystals(0);
    LoadingTaskRunner runner("Test.Board", GameScene::getOpenSceneLoadingTask<PanelScene>(
                                               "Board", [this](PanelScene& scene) { board = &scene; }, nullptr));
    // The run carries the loading task through, and its callback sets board. shown() reads board
    // without a null check, so it relies on this having happened.
    loop.run(runner.execute());
}

void PopUpsEconomyFixture::TearDown() {
    // The board is null if its scene never opened, and then there is nothing to destroy.
    if (board) engine::destroy(&board->gameObject());
    board = nullptr;
    // These steps let the destruction play out while the fakes and the test's own members are
    // alive. With board null, shown() must not be called from here on.
    loop.step(3);
}

PopUpsEconomyFixture::~PopUpsEconomyFixture() {
    EnergyRouteServices::install(nullptr);
    // The UI system goes while the renderer and engine it refers to still exist.
    uiSystem.reset();
}

void PopUpsEconomyFixture::startEnergy(const PlayerEnergyInfo& state) {
    // Works on a copy, so the caller's state does not receive the clock added below.
    PlayerEnergyInfo info = state;
    // Without a regeneration clock the energy owed would fill it up at once.
    if (!info.nextEnergyTime.isTimeSet() && info.energy < EnergyManager::MAX_ENERGY) {
        // The next unit is due one full interval from now. A clock set by the caller is kept, and
        // full energy gets none.
        info.nextEnergyTime = BackendTime::Now() + EnergyManager::REFILL_INTERVAL;
    }
    // The record is written and announced before init(), so the manager starts from the new state.
    record().mergeData->energyInfo = newRecordPart(info.toJSON());
    queue.api.notifyPlayerUpdated();
    EnergyManager::Instance().init();
}

void PopUpsEconomyFixture::startEnergy(std::int32_t energy) {
    PlayerEnergyInfo info;
    info.energy = energy;
    startEnergy(info);
}

void PopUpsEconomyFixture::giveCrystals(std::int32_t crystals) {
    record().coreData->crystals = crystals;
    queue.api.notifyPlayerUpdated();
    CrystalsManager::Instance().init();
}

void PopUpsEconomyFixture::setLevel(std::int32_t level) {
    // Sets the manager's live value and, unlike the energy and crystals helpers, does not write
    // the record here.
    ExperienceManager::Instance().currentLevel().setValue(level);
}

void PopUpsEconomyFixture::waitClickable(const PopUp& popUp) {
    // The predicate holds popUp by reference, so the pop-up must stay alive until the wait ends.
    loop.stepUntil([&] { return popUp.canAcceptClicks(); });
}

void PopUpsEconomyFixture::waitFullyVisible(const PopUp& popUp) {
    loop.stepUntil([&] { return popUp.fullyVisible(); });
}

bool PopUpsEconomyFixture::screenshot(const std::string& name) {
    const char* dir = std::getenv("BW_UI_SHOT_DIR");
    // The temporary folder is used when the variable is unset. A variable set to an empty text
    // gives an empty folder, so the file lands relative to the working directory.
    const std::filesystem::path folder = dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path();
    return renderer->saveScreenshot(folder / name);
}

}  // namespace bw::test
