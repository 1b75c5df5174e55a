/*
 * Gives screen tests a headless renderer, a UI system and two small scenes to open by name. The
 * constructor registers the scene builders and the flying-piece template with the engine; opening
 * "Prizes" then runs its builder, which wires four top-panel counters, a fly viewer and an item
 * target into a PrizesScene. Tests set balances and experience by writing the record and
 * initialising the managers again. The purchase screens are shared state outside the fixture, so
 * the destructor puts them back.
 */
#include "support/economy/screens_fixture.h"

#include <fmt/format.h>

#include <cstdlib>
#include <random>

#include "core/resources/sprite_names.h"
#include "game/economy/common/record_parts.h"
#include "game/economy/levels/experience_manager.h"
#include "game/economy/levels/player_experience.h"
#include "game/economy/wallet/balances_manager.h"
#include "game/economy/wallet/coins_manager.h"
#include "game/economy/wallet/crystals_manager.h"
#include "platform/engine/game_object.h"
#include "platform/render/headless_backend.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_root.h"
#include "screens/economy/currency_views/purchase_screens.h"
#include "screens/economy/register_economy_screens.h"
#include "screens/economy/wallet/purchase_screens.h"
#include "shell/fly/consumable_auto_update.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"

namespace bw::test {

namespace {

constexpr float kPanelY = 880.0f;
const render::Color kInk = render::Color::fromBytes(52, 40, 30);

// Builds one counter as an object with an icon and a label, and returns a destination whose target
// is the icon and whose auto-update is the counter. The Counter type chosen for each target must
// match the static_cast in the TestTopPanel accessor that reads it back, since nothing checks that
// cast at run time.
template <typename Counter>
ConsumablePrizeDestination addCounter(engine::GameObject& panel, const char* name, std::string_view icon, float x,
                                      TestTopPanel& topPanel) {
    engine::GameObject& object = placeObject(name, panel, x, 0.0f);
    addBlock(object, 220, 96, render::Color::fromBytes(250, 240, 220), 1);
    engine::GameObject& iconObject = placeObject("Icon", object, -66.0f, 0.0f);
    addBlock(iconObject, 72, 72, render::Color::white(), 2).setSprite(icon);
    // Has to come before setTweenNode below, which looks this component up on the icon.
    iconObject.addComponent<UTweenable>();
    auto* counter = object.addComponent<Counter>();
    counter->topPanel = &topPanel;
    counter->setTweenNode(iconObject.getComponent<UTweenable>());
    counter->setTween(object.addComponent<UTweenManager>());
    ui::Label& label = addLabel(placeObject("Count", object, 40.0f, 0.0f), "", 34, kInk, 3);
    label.setSize(130, 48);
    // The label and template members differ by counter type, so the branch is picked at compile
    // time and the others are not instantiated. PlainCounter matches none: its template name comes
    // from its own override, and its label stays blank because its updateDisplay does nothing.
    if constexpr (std::is_same_v<Counter, CoinsQuantityAutoupdate>) {
        counter->coinsLabel = &label;
        counter->pieceTemplate = "Test.Piece";
    } else if constexpr (std::is_same_v<Counter, CrystalsQuantityAutoUpdate>) {
        counter->crystalsLabel = &label;
        counter->pieceTemplate = "Test.Piece";
    } else if constexpr (std::is_same_v<Counter, ExperienceAutoUpdate>) {
        counter->levelsCountLabel = &label;
        counter->pieceTemplate = "Test.Piece";
    }
    ConsumablePrizeDestination destination;
    destination._destination = &iconObject;
    destination._autoUpdate = counter;
    return destination;
}

void buildPrizesScene(engine::GameObject& root) {
    root.addComponent<ui::Panel>();
    ui::addUiRoot(root);
    addBlock(placeObject("Ground", root, 0.0f, 0.0f), 1080, 2400, render::Color::fromBytes(120, 190, 90), 0);
    engine::GameObject& panelObject = placeObject("TopPanel", root, 0.0f, kPanelY);
    addBlock(panelObject, 1080, 136, render::Color::fromBytes(120, 84, 56), 0);
    auto* topPanel = panelObject.addComponent<TestTopPanel>();
    // The counters stand 235 units apart (-405, -170, 65, 300) and are 220 wide, which leaves a
    // gap of 15 between neighbours.
    topPanel->coinsTarget =
        addCounter<CoinsQuantityAutoupdate>(panelObject, "Coins", sprite_names::kPanelCoins, -405.0f, *topPanel);
    topPanel->energyTarget =
        addCounter<PlainCounter>(panelObject, "Energy", sprite_names::kPanelEnergy, -170.0f, *topPanel);
    topPanel->experienceTarget =
        addCounter<ExperienceAutoUpdate>(panelObject, "Experience", sprite_names::kPanelExperience, 65.0f, *topPanel);
    topPanel->crystalsTarget = addCounter<CrystalsQuantityAutoUpdate>(panelObject, "Crystals",
                                                                      sprite_names::kPanelCrystals, 300.0f, *topPanel);
    auto* scene = root.addComponent<PrizesScene>();
    scene->topPanel = topPanel;
    engine::GameObject& zone = placeObject("FlyZone", root, 0.0f, 0.0f);
    auto* zonePanel = zone.addComponent<ui::Panel>();
    // The tween manager is added while the arguments are evaluated, so it already exists on the
    // zone when the viewer is constructed with references to it and to the panel.
    scene->flyViewer = zone.addComponent<SceneFlyAnimationViewer>(*zone.addComponent<UTweenManager>(), *zonePanel);
    // An empty object that serves only as a position: prizePlayLevelDestination hands out its
    // transform.
    scene->itemTarget = &placeObject("ItemTarget", root, 0.0f, -800.0f);
}

// Has the same frame and ground as the prizes scene but no counters or fly zone. PlainScene does
// not implement IScenePrizeDestinations, so a test can open a scene that offers no place for
// prizes to fly to.
void buildPlainScene(engine::GameObject& root) {
    root.addComponent<ui::Panel>();
    ui::addUiRoot(root);
    addBlock(placeObject("Ground", root, 0.0f, 0.0f), 1080, 2400, render::Color::fromBytes(90, 140, 190), 0);
    root.addComponent<PlainScene>();
}

}  // namespace

// Puts the counters into animation mode; unblockAutoUpdate takes them out again. Neither touches
// raiseRequests, which is counted separately.
void TestTopPanel::blockAutoUpdate() {
    for (ConsumablePrizeDestination* target : {&coinsTarget, &energyTarget, &crystalsTarget, &experienceTarget}) {
        // A target that has no counter yet yields null here and is skipped.
        if (IConsumableAutoUpdate* counter = target->autoUpdate()) counter->enableAnimationMode();
    }
}

void TestTopPanel::unblockAutoUpdate() {
    for (ConsumablePrizeDestination* target : {&coinsTarget, &energyTarget, &crystalsTarget, &experienceTarget}) {
        if (IConsumableAutoUpdate* counter = target->autoUpdate()) counter->disableAnimationMode();
    }
}

ScreensFixture::ScreensFixture() {
    render::RendererOptions options;
    // BW_SOURCE_DIR must be defined by the build as a string literal, because it is joined to
    // "/data" at compile time.
    options.spriteRoot = BW_SOURCE_DIR "/data";
    options.clearColor = render::Color::fromBytes(20, 30, 40);
    renderer = std::make_unique<render::Renderer>(std::make_unique<render::HeadlessBackend>(kWidth, kHeight),
                                                  std::move(options));
    // The UI system is built on the engine and the renderer, so the renderer has to be created
    // first.
    ui = std::make_unique<ui::UiSystem>(loop.engine, *renderer);
    registerEconomyScreens(loop.engine.scenes());
    installPurchaseScreens();
    loop.engine.scenes().registerScene("Prizes", buildPrizesScene);
    loop.engine.scenes().registerScene("Plain", buildPlainScene);
    // The name must stay equal to the one addCounter and PlainCounter give as their piece
    // template. Every piece shows the coin picture, whichever counter it flies to.
    loop.engine.templates().registerTemplate("Test.Piece", [](engine::TemplateInstance& instance) {
        addBlock(*instance.root, 64, 64, render::Color::white(), 5).setSprite(sprite_names::kPanelCoins);
        instance.root->addComponent<UTweenable>();
        instance.root->addComponent<ConsumablePrizeFlyingPiece>();
    });
}

// The UI system goes first, while the renderer and the engine it was built on still exist.
// Replacing the purchase screens with default ones keeps this fixture's set from reaching the next
// test in the process.
ScreensFixture::~ScreensFixture() {
    PurchaseScreens::current() = PurchaseScreens();
    ui.reset();
}

PrizesScene& ScreensFixture::openPrizesScene() {
    PrizesScene* scene = openScene<PrizesScene>("Prizes");
    // Gives the new scene 30 frames, half a second at 60 frames per second, before the test starts
    // to use it.
    loop.step(30);
    return *scene;
}

// The name is used as it stands, so it must carry its own file extension. A failed save is
// recorded as a non-fatal test failure, and the path is returned either way.
std::filesystem::path ScreensFixture::screenshot(const std::string& name) {
    std::filesystem::path folder;
    if (const char* dir = std::getenv("BW_UI_SHOT_DIR")) {
        folder = dir;
    } else {
        folder = std::filesystem::temp_directory_path() / "bw_economy_screens";
    }
    std::filesystem::create_directories(folder);
    // The step also moves game time on by one frame, so running animations advance a little with
    // each screenshot.
    loop.step();
    const std::filesystem::path path = folder / name;
    EXPECT_TRUE(renderer->saveScreenshot(path));
    return path;
}

// The record is changed before the managers are initialised; in the other order they would start
// from the old numbers.
void ScreensFixture::setBalances(std::int32_t coins, std::int32_t crystals) {
    record().coreData->coins = coins;
    record().coreData->crystals = crystals;
    CoinsManager::Instance().init();
    CrystalsManager::Instance().init();
    BalancesManager::Instance().init();
}

void ScreensFixture::setExperience(std::int32_t level, std::int32_t experience) {
    // Goes through PlayerExperience and its JSON, so the record part has the form that class
    // itself writes.
    record().mergeData->experienceInfo = newRecordPart(PlayerExperience(level, experience).toJSON());
    ExperienceManager::Instance().init();
}

}  // namespace bw::test
