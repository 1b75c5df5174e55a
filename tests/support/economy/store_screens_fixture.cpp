/*
 * Prepares everything a store test needs and leaves a "Town" scene open by the time the test body
 * starts. The constructor first installs the process-wide services (fake store, price list,
 * payments, videos, store route), then creates the renderer and UI, registers the scenes and loads
 * the town. Helpers wait on frames until pop-ups are ready, and read balances straight from the
 * managers. The destructor takes the UI down and resets the shared services it lists.
 */
#include "support/economy/store_screens_fixture.h"

#include <fmt/format.h>
#include <cstdlib>

#include "game/economy/levels/experience_manager.h"
#include "game/economy/wallet/coins_manager.h"
#include "game/economy/wallet/crystals_manager.h"
#include "game/economy/wallet/payments_manager.h"
#include "game/economy/wallet/pricelist_manager.h"
#include "platform/devices/fake_store.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/render/headless_backend.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_root.h"
#include "screens/economy/rewards/rewarded_video_pop_up.h"
#include "screens/economy/wallet/purchase_screens.h"
#include "screens/store/game_store_pop_up.h"
#include "screens/store/game_store_route.h"
#include "shell/loading/loading_task_runner.h"

namespace bw::test {

namespace {

// The six listed packs of n dollars and 50 n crystals, and the deal's product.
std::string priceList() {
    std::string list = R"({"payments": [)";
    for (const int n : {2, 5, 10, 20, 40, 100}) {
        // Doubled braces are fmt's escape for literal ones. For n = 5 this adds product
        // "crystals_5" at 5 dollars with 250 crystals. Each entry ends in a comma, which is valid
        // JSON only because the deal's product is appended after the loop.
        list += fmt::format(R"({{"productId": "crystals_{}", "dollarPrice": {}, "benefit": {{"crystals": {}}}}},)", n,
                            n, 50 * n);
    }
    return list + R"({"productId": "crystals_1", "dollarPrice": 1, "benefit": {"crystals": 50}}]})";
}

}  // namespace

StoreScreensFixture::StoreScreensFixture() {
    if (const char* dataDir = std::getenv("BW_DATA_DIR")) engine::Engine::current().application().setDataPath(dataDir);
    devices::FakeStore::reset();
    PricelistManager::Instance().setNewPriceList(
        std::make_shared<const FullPriceList>(FullPriceList::fromJSON(JSONObject::createFromString(priceList()))));
    PaymentsManager::installForTests(nullptr);
    CrystalsManager::Instance().init();
    CoinsManager::Instance().init();
    // Installs a plain pointer to a member, so the destructor must uninstall it before the member
    // goes away.
    RewardedVideoServices::install(&videos);
    GameStoreRoute::install();

    renderer = std::make_unique<render::Renderer>(std::make_unique<render::HeadlessBackend>(1080, 1920),
                                                  render::RendererOptions{});
    ui = std::make_unique<ui::UiSystem>(loop.engine, *renderer);
    ui::addUiRoot(*engine::GameObject::create("UI Root"));
    loop.engine.scenes().registerScene("Town", [](engine::GameObject& root) {
        root.addComponent<ui::Panel>();
        root.addComponent<StoreTestScene>();
    });
    GameStorePopUp::registerScene(loop.engine.scenes());
    RewardedVideoPopUp::registerScene(loop.engine.scenes());
    // The callback stores the opened scene in `town`, and loop.run returns only once the task has
    // completed. The pop-up helpers dereference `town`, so they depend on this load.
    LoadingTaskRunner runner("Test.Town", GameScene::getOpenSceneLoadingTask<StoreTestScene>(
                                              "Town", [this](StoreTestScene& scene) { town = &scene; }, nullptr));
    loop.run(runner.execute());
}

StoreScreensFixture::~StoreScreensFixture() {
    // The UI system was given a reference to the renderer and so has to be destroyed before it.
    ui.reset();
    renderer.reset();
    PurchaseScreens::current() = PurchaseScreens();
    RewardedVideoServices::install(nullptr);
    PaymentsManager::installForTests(nullptr);
    devices::FakeStore::reset();
}

void StoreScreensFixture::closeAsPlayer(PopUp& popUp) {
    // The reference turns empty if the pop-up is destroyed during the wait. That ends the wait
    // too, and the check after it avoids calling into a pop-up that has gone.
    engine::Ref<PopUp> held(&popUp);
    loop.stepUntil([&] { return !held || held->canAcceptClicks(); });
    if (held) held->hideInitiated();
}

// Sets the manager's live value directly and writes nothing to the record here.
void StoreScreensFixture::setLevel(std::int32_t level) {
    ExperienceManager::Instance().currentLevel().setValue(level);
}

std::int32_t StoreScreensFixture::coins() const {
    return CoinsManager::Instance().coinsQuantity();
}

std::int32_t StoreScreensFixture::crystals() const {
    return CrystalsManager::Instance().crystalsQuantity();
}

// Steps no frame itself, so a change made just before the call may not be in the picture yet.
bool StoreScreensFixture::screenshot(const std::string& name) {
    const char* folder = std::getenv("BW_UI_SHOT_DIR");
    const std::filesystem::path dir = folder ? std::filesystem::path(folder) : std::filesystem::temp_directory_path();
    return renderer->saveScreenshot(dir / (name + ".png"));
}

bool StoreScreensFixture::screenshotWhenShown(const std::string& name) {
    loop.stepUntil([&] {
        // Looks at the town's direct children only. Children without a pop-up are passed over, so
        // with no pop-up open the wait ends at once.
        for (const auto& child : town->children()) {
            const engine::GameObject* object = child.get();
            const PopUp* popUp = object ? object->getComponent<PopUp>() : nullptr;
            if (popUp && !popUp->fullyVisible()) return false;
        }
        return true;
    });
    loop.step(2);
    return screenshot(name);
}

}  // namespace bw::test
