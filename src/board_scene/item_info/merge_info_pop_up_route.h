#pragma once

#include <memory>
#include <optional>

#include "core/callbacks/callback_types.h"
#include "core/callbacks/signals.h"
#include "game/board/model/merge_item.h"
#include "game/economy/analytics/economy_analytics.h"
#include "platform/engine/ref.h"

namespace bw {

class MergeInfoPopUp;

// Keeps the item info pop-up single: while a route is active, every start hides the shown pop-up and opens
// the new item's. The route ends when its pop-up goes however it goes (closed by the player, destroyed with
// its scene, or an open that was dropped or failed with nothing else shown or on the way); the continuations
// of all its starts are then called once.
class MergeInfoPopUpRoute : public std::enable_shared_from_this<MergeInfoPopUpRoute> {
public:
    static void startRoute(const MergeItemPtr& item, const std::optional<InGameEventInfo>& eventInfo,
                           CallbackVoid callback);
    // The route in progress; none when no route is active.
    static MergeInfoPopUpRoute* activeRoute();

    MergeInfoPopUp* lastPopUp() const { return lastPopUp_.get(); }

private:
    void openPopUp(const MergeItemPtr& item);
    void onOpened(MergeInfoPopUp* popUp);
    void onPopUpGone(const MergeInfoPopUp* popUp);
    void end();

    SignalVoid callback_;
    engine::Ref<MergeInfoPopUp> lastPopUp_;
    // Identifies the shown pop-up while it is being destroyed, when its reference is already clear.
    const MergeInfoPopUp* shown_ = nullptr;
    int pendingOpens_ = 0;
    bool ended_ = false;
};

}  // namespace bw
