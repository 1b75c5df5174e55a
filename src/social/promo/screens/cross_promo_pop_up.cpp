/*
 * Shows the game list as a pop-up with one CrossPromoViewer row per game. createPopUp opens the
 * scene and hands the games to init, which sorts them, keeps the close callback and fills the grid
 * from the item template; start sets the title and connects the close signal. Rows then act alone:
 * a click goes from the button to onPlayClick and on to the package plugin.
 */
#include "social/promo/screens/cross_promo_pop_up.h"

#include "core/translation/translation.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_templates.h"
#include "services/native/native_plugins.h"
#include "shell/scenes/game_scene.h"
#include "social/promo/cross_promo_route.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace bw {

void CrossPromoViewer::init(const PromoGamePtr& promo) {
    game = promo;
    if (!game) return;
    if (WebSprite* picture = background.get()) picture->setSpriteUrl(game->bigIcon);
    if (WebSprite* picture = icon.get()) picture->setSpriteUrl(game->smallIcon);
    if (ui::Label* caption = title.get()) caption->setText(game->title);
    CandyButton* play = button.get();
    if (!play) return;
    play->setButtonText(Translation::_("Play"));
    // The listener is added once and reads `game` at click time, so a second init changes the
    // launched game without a double launch per click.
    if (bound_) return;
    bound_ = true;
    play->signalOnClick().addListener([self = engine::Ref<CrossPromoViewer>(this)] {
        if (CrossPromoViewer* alive = self.get()) alive->onPlayClick();
    });
}

void CrossPromoViewer::onPlayClick() {
    if (game && NativePlugins::isInstalled())
        NativePlugins::current().packages.openPackageOrInstall(kCampaign, game->package);
}

void CrossPromoPopUp::createPopUp(GameScene* parent, std::vector<PromoGamePtr> promoGames, CallbackVoid onClose) {
    openPopUp<CrossPromoPopUp>(parent, kScene,
                               [promoGames = std::move(promoGames), onClose](CrossPromoPopUp* popUp) mutable {
                                   if (popUp) {
                                       popUp->init(promoGames, std::move(onClose));
                                   } else if (onClose) {
                                       onClose();
                                   }
                               });
}

std::vector<PromoGamePtr> CrossPromoPopUp::buildGamesList(const std::vector<PromoGamePtr>& promoGames) {
    std::vector<PromoGamePtr> ordered = promoGames;
    // With A and C installed and B and D not, the list A, B, C, D becomes B, D, A, C; a plain
    // partition could shuffle each group.
    std::stable_partition(ordered.begin(), ordered.end(),
                          [](const PromoGamePtr& game) { return !CrossPromoRoute::isGameInstalled(*game); });
    return ordered;
}

void CrossPromoPopUp::init(const std::vector<PromoGamePtr>& promoGames, CallbackVoid onClose) {
    // Games and callback are stored before the widget checks, so a pop-up without a grid or engine
    // still continues when it closes.
    games = buildGamesList(promoGames);
    callback = std::move(onClose);
    ui::Grid* grid = itemList.get();
    engine::Engine* engine = engine::Engine::tryCurrent();
    if (!grid || !engine) return;
    for (const PromoGamePtr& game : games) {
        std::optional<engine::TemplateInstance> made =
            engine->templates().instantiate(oneItemTemplate, &grid->gameObject());
        if (auto* viewer = made ? made->root->getComponent<CrossPromoViewer>() : nullptr) viewer->init(game);
    }
    grid->reposition();
    if (ui::ScrollView* list = scroll.get()) list->resetPosition();
}

void CrossPromoPopUp::start() {
    setTitle(Translation::_("More Games"));
    if (ui::Panel* panel = scrollPanel.get()) panel->setDepth(GameScene::NextDepth());
    signalOnClose().addListener([self = engine::Ref<CrossPromoPopUp>(this)] {
        if (CrossPromoPopUp* alive = self.get()) alive->onCloseClick();
    });
}

void CrossPromoPopUp::onCloseClick() {
    // The callback is taken out before it runs, so a second close, even one from inside the
    // callback, finds nothing to call.
    const CallbackVoid closing = std::move(callback);
    callback = nullptr;
    if (closing) closing();
}

}  // namespace bw
