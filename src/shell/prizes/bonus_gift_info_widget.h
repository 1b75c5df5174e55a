#pragma once

#include <string>
#include <vector>

#include "core/callbacks/signals.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/widget.h"
#include "shell/prizes/bonus_gift_prize.h"
#include "shell/widgets/state_layout.h"

namespace bw {

// A pop-over that shows a reward's prizes as pictures only (a tooltip of what a rank wins).
class BonusGiftInfoWidget : public engine::Component {
public:
    engine::Ref<StateLayout> layout;
    // The widgets that receive the cells, in order; one per kind of prize is needed.
    std::vector<engine::Ref<ui::Widget>> cells;
    std::string onePrizeTemplate;

    // A new cell from the template under each of the first cell widgets, sized to it.
    void init(const BonusGiftAmounts& gift);
    void hide();
    SignalVoid& signalOnDestroy() { return signalOnDestroy_; }

protected:
    void onDestroy() override;

private:
    SignalVoid signalOnDestroy_;
};

// What a new-day reward screen shows: the crystals and the icons of the items it unlocks.
struct NewDayUnlockedItem {
    std::string icon;
};

struct NewDayRewardInfo {
    std::int32_t rewardCrystals = 0;
    std::vector<NewDayUnlockedItem> unlockedItems;
};

}  // namespace bw
