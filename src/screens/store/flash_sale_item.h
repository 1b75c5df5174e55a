#pragma once

#include <cstdint>
#include <string_view>

#include "game/board/tables/merge_store_offer.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/rewarded_video_button.h"
#include "shell/widgets/signal.h"
#include "shell/widgets/state_layout.h"

namespace bw {

class FlashSaleItem;

enum class FlashSaleItemMode : std::int32_t { NormalCrystals = 0, Video = 1, SoldOut = 2, Free = 3 };
std::string_view stateName(FlashSaleItemMode mode);

// One slot of the store's flash sale: the item's picture, how many are left and one of three buy buttons
// (crystals, video, free), or the sold-out state.
class FlashSaleItem : public engine::Component {
public:
    using Mode = FlashSaleItemMode;

    static constexpr int kWidth = 300;
    static constexpr int kHeight = 440;

    // The slot template: a new slot object under the parent.
    static FlashSaleItem& create(engine::GameObject& parent, std::string_view name);

    void setOfferItem(const MergeOfferItem& item);
    const MergeOfferItem& activeItem() const { return activeItem_; }
    // The click of any of the three buy buttons.
    void onBuyClick();

    // A buy request.
    Signal<FlashSaleItem*>& signalOnClick() { return signalOnClick_; }
    Signal<MergeOfferCurrency>& signalOnNotEnoughCurrency() { return signalOnNotEnoughCurrency_; }
    // The item the info button tells about.
    const MergeItemPtr& infoItem() const { return infoItem_; }

    engine::Ref<CandyButton> purchaseButtonCrystals;
    engine::Ref<CandyButton> purchaseButtonVideo;
    // Drives purchaseButtonVideo: its taps buy only while a video is ready.
    engine::Ref<RewardedVideoButton> rewardedVideoButton;
    engine::Ref<CandyButton> purchaseButtonFree;
    engine::Ref<ui::Label> leftItemsCount;
    engine::Ref<ui::Button> infoButton;
    engine::Ref<ui::Sprite> itemLogo;
    engine::Ref<StateLayout> layout;

protected:
    void start() override;

private:
    MergeOfferItem activeItem_;
    MergeItemPtr infoItem_;
    Signal<FlashSaleItem*> signalOnClick_;
    Signal<MergeOfferCurrency> signalOnNotEnoughCurrency_;
};

}  // namespace bw
