#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/render/color.h"
#include "screens/economy/sales/sale_info.h"
#include "shell/widgets/candy_label.h"
#include "shell/widgets/state_layout.h"

namespace bw {

enum class SaleStickerState : std::int32_t { Red = 1, Yellow = 2, Yellow2 = 3 };
enum class SaleBackgroundState : std::int32_t {
    BlueAndYellowShop = 1,
    BurgundyScene = 2,
    PurpleScene = 3,
    GreenDogHouse = 4
};
enum class SaleContentBackgroundState : std::int32_t { BlueWithAlice = 1, Beige = 2, Beige2 = 3, Beige3 = 4 };
enum class SaleHeroState : std::int32_t { Alice = 1, Granny = 2, Dog = 3 };

std::string_view stateName(SaleStickerState state);
std::string_view stateName(SaleBackgroundState state);
std::string_view stateName(SaleContentBackgroundState state);
std::string_view stateName(SaleHeroState state);

// The looks of an offer pop-up, each a layout whose state is named after the chosen value.
class SaleSticker : public engine::Component {
public:
    engine::Ref<StateLayout> layout;
    engine::Ref<CandyLabel> discountLabel;

    // The state and the discount text's effect colour.
    void setStyle(SaleStickerState state, render::Color colour);
    void initContent(std::string_view discount);
};

class SaleBackground : public engine::Component {
public:
    engine::Ref<StateLayout> layout;
    void setStyle(SaleBackgroundState state);
};

class SaleContentBackground : public engine::Component {
public:
    engine::Ref<StateLayout> layout;
    void setStyle(SaleContentBackgroundState state);
};

class SaleHero : public engine::Component {
public:
    engine::Ref<StateLayout> layout;
    void setStyle(SaleHeroState state);
};

// A button that closes its pop-up as the pop-up's background would.
class SaleCloseButton : public engine::Component {
protected:
    void start() override;
};

// An offer's price and old price on one of three coloured plates.
class SalePrice : public engine::Component {
public:
    enum class BackgroundState : std::int32_t { Green = 0, Pink = 1, Blue = 2 };
    struct SalePriceParams {
        BackgroundState state = BackgroundState::Green;
        std::shared_ptr<ISaleInfo> saleInfo;
    };

    engine::Ref<StateLayout> backgroundStateLayout;
    engine::Ref<CandyLabel> blueNewPrice;
    engine::Ref<CandyLabel> blueOldPrice;
    engine::Ref<CandyLabel> greenNewPrice;
    engine::Ref<CandyLabel> greenOldPrice;
    engine::Ref<CandyLabel> pinkNewPrice;
    engine::Ref<CandyLabel> pinkOldPrice;

    // Missing parameters or a missing offer are logged and leave the labels as they are.
    void init(const std::optional<SalePriceParams>& params);

    BackgroundState currentState() const { return currentState_; }
    CandyLabel* newPrice() const { return newPrice_.get(); }
    CandyLabel* oldPrice() const { return oldPrice_.get(); }

private:
    engine::Ref<CandyLabel> newPrice_;
    engine::Ref<CandyLabel> oldPrice_;
    BackgroundState currentState_ = BackgroundState::Green;
    std::optional<SalePriceParams> salePriceParams_;
};

std::string_view stateName(SalePrice::BackgroundState state);

}  // namespace bw
