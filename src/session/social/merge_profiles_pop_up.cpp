/*
 * Opens the conflict pop-up and fills its two sides from a merge answer. A click travels from a
 * side's button through its viewer's signal to onLoadClick, which passes on the chosen account and
 * then hides the pop-up.
 */
#include "session/social/merge_profiles_pop_up.h"

#include "core/translation/translation.h"
#include "platform/engine/game_object.h"

#include <memory>

namespace bw {

void MergeProfilesPopUp::createPopUp(GameScene* parent, const MergeProfileResult& args,
                                     Callback<MergeProfilesPopUp> callback) {
    // The lambda shares ownership of this copy, so args need not live until the pop-up opens.
    auto answer = std::make_shared<MergeProfileResult>(args);
    openPopUp<MergeProfilesPopUp>(parent, kScene, [answer, callback = std::move(callback)](MergeProfilesPopUp* popUp) {
        if (popUp) popUp->init(*answer);
        if (callback) callback(popUp);
    });
}

void MergeProfilesPopUp::init(const MergeProfileResult& args) {
    setTitle(Translation::_("Attention"));
    mergeOptions = args;
    fill(currentPlayer, mergeOptions.currentPlayer);
    fill(previousPlayer, mergeOptions.previousPlayer);
}

void MergeProfilesPopUp::fill(const engine::Ref<MergeProfileInfoViewer>& viewer,
                              const std::optional<MergeProfileDiff>& profile) {
    MergeProfileInfoViewer* side = viewer.get();
    if (!side) return;
    side->gameObject().setActive(profile.has_value());
    // A hidden side gets neither figures nor a listener.
    if (!profile) return;
    side->init(*profile);
    side->signalOnLoadClick.addListener([self = engine::Ref<MergeProfilesPopUp>(this)](MergeProfileDiff chosen) {
        if (MergeProfilesPopUp* alive = self.get()) alive->onLoadClick(chosen);
    });
}

void MergeProfilesPopUp::onLoadClick(const MergeProfileDiff& chosen) {
    // Once one side is chosen and hiding has begun, a click on the other is ignored.
    if (hideStarted()) return;
    signalOnLoadClick.invoke(chosen);
    hide();
}

}  // namespace bw
