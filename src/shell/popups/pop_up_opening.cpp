#include "shell/popups/pop_up_opening.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/async/fire_and_forget.h"
#include "platform/async/scheduler.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "shell/popups/pop_up.h"
#include "shell/scenes/game_scene.h"
#include "shell/scenes/per_engine_state.h"
#include "shell/scenes/scene_links.h"

namespace bw {
namespace {

// When the load has ended and its open is still pending, no pop-up of the awaited class was placed: the open
// ends, and the opener hears of the failure, so that a flow waiting on the pop-up goes on.
async::Task<> endOpenWithLoad(std::shared_ptr<engine::SceneLoadOperation> load, std::uint64_t claim) {
    // Polled rather than awaited: frame waits end (canceled) when the engine stops, a load never would. At
    // least one frame passes, so the opener never hears back inside its own call.
    do {
        co_await async::nextFrame();
    } while (!load->isDone());
    PopUpOpening::Pending& pending = PopUpOpening::pending();
    if (!pending.isScenePending || pending.claim != claim) co_return;
    std::function<void(PopUp*)> callback = std::exchange(pending.nextCallback, nullptr);
    PopUpOpening::clear(pending);
    engine::Log::error("[PopUp] " + load->sceneName() + " did not open" +
                       (load->failed() ? ": " + load->error() : std::string()));
    if (callback) callback(nullptr);
}

async::Task<> answerNextFrame(std::function<void(PopUp*)> callback) {
    co_await async::nextFrame();
    callback(nullptr);
}

}  // namespace

PopUpOpening::Pending& PopUpOpening::pending() {
    // Kept for one run of the engine: a new engine starts it afresh.
    static PerEngineState<Pending> pendingState;
    return pendingState.get();
}

void PopUpOpening::answerDropped(std::function<void(PopUp*)> callback, const std::string& reason) {
    engine::Log::warning("[PopUp] " + reason);
    if (callback) async::fireAndForget(answerNextFrame(std::move(callback)));
}

void PopUpOpening::clear(Pending& pending) {
    pending.isScenePending = false;
    pending.nextSceneType.reset();
    pending.nextCallback = nullptr;
    pending.nextParent.reset();
}

std::optional<std::uint64_t> PopUp::planPopUpOpenOfType(GameScene* parent, std::type_index type,
                                                        PopUpCallback callback) {
    PopUpOpening::Pending& pending = PopUpOpening::pending();
    if (pending.isScenePending) return std::nullopt;
    pending.isScenePending = true;
    pending.nextCallback = std::move(callback);
    pending.nextSceneType = type;
    pending.nextParent = parent;
    pending.claim = ++pending.claims;
    return pending.claim;
}

bool PopUp::isOpenPending() {
    return PopUpOpening::pending().isScenePending;
}

void PopUp::openPopUpOfType(GameScene* parent, const std::string& name, std::type_index type, PopUpCallback callback) {
    if (isOpenPending()) {
        PopUpOpening::answerDropped(std::move(callback), name + " not opened: another open is pending");
        return;
    }
    const std::optional<std::uint64_t> claim = planPopUpOpenOfType(parent, type, std::move(callback));
    if (!claim) return;
    const SceneLinks& links = SceneLinks::current();
    if (links.popUpOpening) links.popUpOpening(name);
    async::fireAndForget(endOpenWithLoad(engine::Engine::current().scenes().loadSceneAsync(name), *claim));
}

}  // namespace bw
