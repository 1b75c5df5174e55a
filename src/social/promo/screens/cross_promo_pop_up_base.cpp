/*
 * Drives a single-game promotion: init stores the game and continuation, draws a view and connects
 * the play button, while start sets the title and connects the close signal. The subclass takes
 * part through getTitle and the two view limits.
 */
#include "social/promo/screens/cross_promo_pop_up_base.h"

#include "core/translation/translation.h"
#include "core/utils/u_random.h"
#include "services/native/native_plugins.h"

#include <fmt/format.h>

#include <utility>

namespace bw {

std::string_view stateName(PopUpViewState state) {
    switch (state) {
        case PopUpViewState::View1:
            return "View1";
        case PopUpViewState::View2:
            return "View2";
        case PopUpViewState::View3:
            return "View3";
    }
    return "";
}

void CrossPromoPopUpBase::init(PromoGamePtr promoted, CallbackVoid onClose) {
    game = std::move(promoted);
    callback = std::move(onClose);
    // With limits 1 and 4 the draw gives 1, 2 or 3, and a 2 selects the layout state "View2"; the
    // layout needs a variant for every number in the range.
    const std::int32_t view = URandom::sharedSource().range(getMinViewNumber(), getMaxViewNumber());
    if (StateLayout* layout = popupViewStateLayout.get()) layout->setState(fmt::format("View{}", view));
    CandyButton* play = playButton.get();
    // A repeated init draws a new view and swaps the game but adds no second click listener.
    if (!play || bound_) return;
    bound_ = true;
    play->signalOnClick().addListener([self = engine::Ref<CrossPromoPopUpBase>(this)] {
        if (CrossPromoPopUpBase* alive = self.get()) alive->onPlayClick();
    });
}

void CrossPromoPopUpBase::onPlayClick() {
    if (game && NativePlugins::isInstalled())
        NativePlugins::current().packages.openPackageOrInstall(kCampaign, game->package);
}

void CrossPromoPopUpBase::onCloseClick() {
    const CallbackVoid closing = std::move(callback);
    callback = nullptr;
    if (closing) closing();
}

void CrossPromoPopUpBase::start() {
    setTitle(Translation::_(getTitle()));
    signalOnClose().addListener([self = engine::Ref<CrossPromoPopUpBase>(this)] {
        if (CrossPromoPopUpBase* alive = self.get()) alive->onCloseClick();
    });
}

}  // namespace bw
