/*
 * Attaches counters to map renderers as game scenes start, then runs each counter on two paths:
 * the ticker recounts the object tree, while the overlay panel only formats the amounts last
 * stored. Enabling and disabling adds and removes the ticker listener. The panel, added in start,
 * stays registered until destruction, so its callback checks the enabled state itself.
 */
#include "tools/editor/world_objects_counter.h"

#include <fmt/format.h>

#include "core/ticker/each_second.h"
#include "platform/debug_gui/debug_gui.h"
#include "platform/debug_gui/overlay_line.h"
#include "platform/engine/engine.h"
#include "shell/scenes/game_scene.h"
#include "town/map/render/world_renderer.h"

namespace bw {

namespace {

// The line under the frame-time overlay.
constexpr int kOverlayRow = 1;

bool metricsShownNow = true;

}  // namespace

void WorldObjectsCounter::setMetricsShown(bool shown) {
    metricsShownNow = shown;
}

bool WorldObjectsCounter::metricsShown() {
    return metricsShownNow;
}

void WorldObjectsCounter::attachToMapViews() {
    GameScene::signalOnStartBeforeVisible().addListener([](GameScene& scene) {
        for (WorldRenderer* renderer : scene.gameObject().getComponentsInChildren<WorldRenderer>(true)) {
            // Keeps a renderer from getting a second counter if the signal reaches it again.
            if (!renderer->gameObject().getComponent<WorldObjectsCounter>()) {
                auto* counter = renderer->gameObject().addComponent<WorldObjectsCounter>();
                if (!metricsShownNow) counter->setEnabled(false);
            }
        }
    });
}

WorldObjectsCounter* WorldObjectsCounter::findInActiveScene() {
    GameScene* scene = GameScene::activeScene();
    return scene ? scene->gameObject().getComponentInChildren<WorldObjectsCounter>(true) : nullptr;
}

void WorldObjectsCounter::start() {
    worldRenderer = gameObject().getComponent<WorldRenderer>();
    if (!engine::Engine::current().application().isDevelopmentBuild() || !worldRenderer) {
        setEnabled(false);
        return;
    }
    if (auto* gui = debug_gui::DebugGui::tryCurrent()) {
        overlayPanel_ = gui->addPanel("WorldObjectsCounter", [this] {
            if (enabled() && gameObject().activeInHierarchy()) debug_gui::drawOverlayLine(text(), kOverlayRow);
        });
    }
}

void WorldObjectsCounter::onEnable() {
    // A second subscription would overwrite the listener id, and the first could then no longer be
    // removed.
    if (ticker_) return;
    ticker_ = &EachSecond::Instance();
    eachSecondListener_ = ticker_->signalEachSecond.addListener([this] { updateVisibleCount(); });
}

void WorldObjectsCounter::onDisable() {
    if (ticker_) ticker_->signalEachSecond.removeListener(eachSecondListener_);
    ticker_.reset();
}

void WorldObjectsCounter::onDestroy() {
    auto* gui = debug_gui::DebugGui::tryCurrent();
    // The panel's callback captures this, so it must go before the counter does; id 0 means no
    // panel was added, as when start returned early.
    if (gui != nullptr && overlayPanel_ != 0) gui->removePanel(overlayPanel_);
    overlayPanel_ = 0;
}

void WorldObjectsCounter::updateVisibleCount() {
    // countChildren only adds, so without this reset every recount would pile onto the previous
    // one.
    visibleAmount = 0;
    totalAmount = 0;
    if (worldRenderer) countChildren(worldRenderer->gameObject());
}

void WorldObjectsCounter::countChildren(const engine::GameObject& object) {
    ++totalAmount;
    if (object.activeInHierarchy()) ++visibleAmount;
    // Inactive objects are descended into as well: an active root with one active and one inactive
    // leaf gives 2/3.
    for (std::size_t i = 0; i < object.childCount(); ++i) countChildren(*object.child(i));
}

std::string WorldObjectsCounter::text() const {
    return fmt::format("{0}/{1}", visibleAmount, totalAmount);
}

}  // namespace bw
