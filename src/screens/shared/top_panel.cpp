/*
 * Counts raise requests and keeps the panel above the other layers while the count is above zero.
 * Prize flights change the count through addRaiseRequest and removeRaiseRequest, the pop-ups of
 * the followed scene through onPopUpOpened and dropPopUpRequest, and update gives back the
 * requests of pop-ups that died. The destinations and buttons must be filled in before start runs,
 * since it links the counters to the panel and binds the clicks. onDestroy takes back the counter
 * links and the scene and pop-up listeners.
 */
#include "screens/shared/top_panel.h"

#include <algorithm>

#include "shell/scenes/game_scene.h"

namespace bw {

namespace {

// Null when the destination has no counter or one of another type, so callers test the result.
TopPanelConsumableAutoUpdate* counterOf(ConsumablePrizeDestination& destination) {
    return dynamic_cast<TopPanelConsumableAutoUpdate*>(destination._autoUpdate.get());
}

}  // namespace

std::vector<ConsumablePrizeDestination*> TopPanel::blockOrder() {
    return {&_coins, &_energy, &_crystals, &_experience};
}

void TopPanel::blockAutoUpdate() {
    for (ConsumablePrizeDestination* destination : blockOrder()) {
        if (IConsumableAutoUpdate* counter = destination->autoUpdate()) counter->enableAnimationMode();
    }
}

void TopPanel::unblockAutoUpdate() {
    for (ConsumablePrizeDestination* destination : blockOrder()) {
        if (IConsumableAutoUpdate* counter = destination->autoUpdate()) counter->disableAnimationMode();
    }
}

void TopPanel::addRaiseRequest() {
    ++animationRequests_;
    refreshDepth();
}

void TopPanel::removeRaiseRequest() {
    // Clamped at zero: a surplus removal would otherwise leave -1, and the next request would
    // bring the count to 0 without raising the panel.
    animationRequests_ = std::max(0, animationRequests_ - 1);
    refreshDepth();
}

void TopPanel::setDepth(std::int32_t depth) {
    savedDepth_ = depth;
    if (destinationsPanel) destinationsPanel->setDepth(depth);
    // While raised, this puts the raised depth back over the one just set; the new depth shows
    // once the last request is gone.
    refreshDepth();
}

void TopPanel::refreshDepth() {
    if (!destinationsPanel) return;
    destinationsPanel->setDepth(isRaised() ? GameScene::TopDepth() + kRaisedDepthOffset : savedDepth_);
}

void TopPanel::onPopUpOpened(PopUp& popUp) {
    if (!popUp.needsTopPanel()) return;
    // Kept as an address to compare with; the listener does not dereference it.
    const PopUp* key = &popUp;
    const engine::Ref<TopPanel> self(this);
    const auto listener = popUp.signalOnHide().addListener([self, key] {
        if (self) self->dropPopUpRequest(key);
    });
    popUpRequests_.push_back(PopUpRequest{engine::Ref<PopUp>(&popUp), listener});
    addRaiseRequest();
}

void TopPanel::dropPopUpRequest(const PopUp* popUp) {
    const auto found = std::find_if(popUpRequests_.begin(), popUpRequests_.end(),
                                    [popUp](const PopUpRequest& request) { return request.popUp.get() == popUp; });
    // A pop-up whose request is already gone must not lower the count a second time.
    if (found == popUpRequests_.end()) return;
    if (PopUp* alive = found->popUp.get()) alive->signalOnHide().removeListener(found->hideListener);
    popUpRequests_.erase(found);
    removeRaiseRequest();
}

void TopPanel::follow(GameScene& scene) {
    // One scene is followed at a time. Requests from pop-ups of the previous scene stay until
    // those pop-ups hide or die.
    if (GameScene* previous = followedScene_.get())
        previous->signalOnPopUpOpened().removeListener(popUpOpenedListener_);
    followedScene_ = engine::Ref<GameScene>(&scene);
    const engine::Ref<TopPanel> self(this);
    popUpOpenedListener_ = scene.signalOnPopUpOpened().addListener([self](PopUp& popUp) {
        if (self) self->onPopUpOpened(popUp);
    });
}

void TopPanel::start() {
    for (ConsumablePrizeDestination* destination : blockOrder()) {
        if (TopPanelConsumableAutoUpdate* counter = counterOf(*destination)) counter->topPanel = this;
    }
    bindButton(_coins.button(), &Actions::openTasks);
    bindButton(_energy.button(), &Actions::openEnergy);
    bindButton(_experience.button(), &Actions::openExperience);
    bindButton(_crystals.button(), &Actions::openStore);
    bindButton(shopButton.get(), &Actions::openStore);
}

void TopPanel::bindButton(GGButton* button, std::function<void()> Actions::*action) {
    if (button == nullptr) return;
    const engine::Ref<TopPanel> self(this);
    // The action is looked up at the click, so replacing `actions` after start still takes effect.
    button->signalOnClick().addListener([self, action] {
        if (!self || self->isRaised()) return;
        const std::function<void()>& open = self->actions.*action;
        if (open) open();
    });
}

void TopPanel::update() {
    // A pop-up destroyed without hiding never says so: its request goes with it.
    const auto dead = std::remove_if(popUpRequests_.begin(), popUpRequests_.end(),
                                     [](const PopUpRequest& request) { return !request.popUp; });
    // Counted before the erase, which invalidates `dead`. If two of three pop-ups died, the count
    // drops by two and the panel stays raised for the third.
    const auto dropped = static_cast<std::int32_t>(std::distance(dead, popUpRequests_.end()));
    popUpRequests_.erase(dead, popUpRequests_.end());
    for (std::int32_t i = 0; i < dropped; ++i) removeRaiseRequest();
}

void TopPanel::onDestroy() {
    for (ConsumablePrizeDestination* destination : blockOrder()) {
        // A counter may by now be linked to another panel, and that link has to stay.
        if (TopPanelConsumableAutoUpdate* counter = counterOf(*destination); counter && counter->topPanel == this) {
            counter->topPanel = nullptr;
        }
    }
    for (const PopUpRequest& request : popUpRequests_) {
        if (PopUp* popUp = request.popUp.get()) popUp->signalOnHide().removeListener(request.hideListener);
    }
    popUpRequests_.clear();
    if (GameScene* scene = followedScene_.get()) scene->signalOnPopUpOpened().removeListener(popUpOpenedListener_);
}

}  // namespace bw
