#pragma once

#include "core/callbacks/callback_types.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "shell/popups/pop_up.h"
#include "shell/views/web_sprite.h"
#include "shell/widgets/candy_button.h"
#include "social/promo/promo_game.h"

#include <string>
#include <vector>

namespace bw {

// One game of the game list: its big picture behind, its icon, its title and the play button, which launches
// the game when it is installed and opens its store page otherwise.
class CrossPromoViewer : public engine::Component {
public:
    static constexpr const char* kCampaign = "bellwick.Promo-List";

    void init(const PromoGamePtr& promo);
    void onPlayClick();

    engine::Ref<WebSprite> background;
    engine::Ref<WebSprite> icon;
    engine::Ref<ui::Label> title;
    engine::Ref<CandyButton> button;
    PromoGamePtr game;

private:
    bool bound_ = false;
};

// "CrossPromoPopUp", the game list ("More Games"): the games not installed first, then the installed ones, each
// group in catalogue order. Its close runs the close callback once.
class CrossPromoPopUp : public PopUp {
public:
    static constexpr const char* kScene = "CrossPromoPopUp";
    static constexpr const char* kItemTemplate = "CrossPromoPopUp.CrossPromoViewer";

    // A pop-up that cannot open counts as closed at once.
    static void createPopUp(GameScene* parent, std::vector<PromoGamePtr> promoGames, CallbackVoid onClose);
    static std::vector<PromoGamePtr> buildGamesList(const std::vector<PromoGamePtr>& promoGames);

    void init(const std::vector<PromoGamePtr>& promoGames, CallbackVoid onClose);
    void onCloseClick();

    std::string oneItemTemplate = kItemTemplate;
    engine::Ref<ui::Grid> itemList;
    engine::Ref<ui::ScrollView> scroll;
    engine::Ref<ui::Panel> scrollPanel;
    CallbackVoid callback;
    std::vector<PromoGamePtr> games;

protected:
    void start() override;
};

}  // namespace bw
