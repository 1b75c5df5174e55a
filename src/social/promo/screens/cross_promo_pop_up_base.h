#pragma once

#include "core/callbacks/callback_types.h"
#include "platform/engine/ref.h"
#include "shell/popups/pop_up.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/state_layout.h"
#include "social/promo/promo_game.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace bw {

enum class PopUpViewState { View1 = 1, View2 = 2, View3 = 3 };
std::string_view stateName(PopUpViewState state);

// A pop-up that promotes one of the maker's other games: the subclass names its title and the range of its
// views, one of which is drawn at init. Play launches the game or opens its store page and leaves the pop-up
// open; the close runs the continuation once.
class CrossPromoPopUpBase : public PopUp {
public:
    static constexpr const char* kCampaign = "bellwick.PopUp";

    void init(PromoGamePtr promoted, CallbackVoid onClose);
    void onPlayClick();
    void onCloseClick();

    // The title's translation key.
    virtual std::string getTitle() const = 0;
    // The view is drawn from min inclusive to max exclusive.
    virtual std::int32_t getMinViewNumber() const = 0;
    virtual std::int32_t getMaxViewNumber() const = 0;

    engine::Ref<StateLayout> popupViewStateLayout;
    engine::Ref<CandyButton> playButton;
    CallbackVoid callback;
    PromoGamePtr game;

protected:
    void start() override;

private:
    bool bound_ = false;
};

}  // namespace bw
