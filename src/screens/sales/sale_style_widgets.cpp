/*
 * Turns style enums into the visible state of an offer pop-up's parts. The setStyle methods pass
 * their value through selectState to a StateLayout, and the stateName overloads give the text
 * belonging to each value. SalePrice does more: it also picks the pair of labels that belongs to
 * the chosen plate and fills them from the offer. SaleCloseButton has no style and only connects
 * its click to the pop-up's background when it starts.
 */
#include "screens/sales/sale_style_widgets.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "screens/economy/sales/sale_manager.h"
#include "shell/popups/pop_up_background.h"
#include "shell/popups/pop_up_holder.h"
#include "shell/widgets/gg_button.h"

namespace bw {

namespace {

// Shared by the style components for their different enums. A component whose layout reference is
// unset ignores the call.
template <class State>
void selectState(const engine::Ref<StateLayout>& layout, State state) {
    if (StateLayout* target = layout.get()) target->setState(state);
}

}  // namespace

// The switch has no default, so a compiler can warn when a new enumerator lacks a name. The return
// after it catches values outside the enum, such as a 0 cast to this type, whose values start at
// 1.
std::string_view stateName(SaleStickerState state) {
    switch (state) {
        case SaleStickerState::Red:
            return "Red";
        case SaleStickerState::Yellow:
            return "Yellow";
        case SaleStickerState::Yellow2:
            return "Yellow2";
    }
    return "";
}

std::string_view stateName(SaleBackgroundState state) {
    switch (state) {
        case SaleBackgroundState::BlueAndYellowShop:
            return "BlueAndYellowShop";
        case SaleBackgroundState::BurgundyScene:
            return "BurgundyScene";
        case SaleBackgroundState::PurpleScene:
            return "PurpleScene";
        case SaleBackgroundState::GreenDogHouse:
            return "GreenDogHouse";
    }
    return "";
}

std::string_view stateName(SaleContentBackgroundState state) {
    switch (state) {
        case SaleContentBackgroundState::BlueWithAlice:
            return "BlueWithAlice";
        case SaleContentBackgroundState::Beige:
            return "Beige";
        case SaleContentBackgroundState::Beige2:
            return "Beige2";
        case SaleContentBackgroundState::Beige3:
            return "Beige3";
    }
    return "";
}

std::string_view stateName(SaleHeroState state) {
    switch (state) {
        case SaleHeroState::Alice:
            return "Alice";
        case SaleHeroState::Granny:
            return "Granny";
        case SaleHeroState::Dog:
            return "Dog";
    }
    return "";
}

// This enum starts at 0, so a zero value is the Green plate here, while in the other style enums
// zero names nothing.
std::string_view stateName(SalePrice::BackgroundState state) {
    switch (state) {
        case SalePrice::BackgroundState::Green:
            return "Green";
        case SalePrice::BackgroundState::Pink:
            return "Pink";
        case SalePrice::BackgroundState::Blue:
            return "Blue";
    }
    return "";
}

// Layout and label are checked separately, so a sticker with only one of them still takes its part
// of the style.
void SaleSticker::setStyle(SaleStickerState state, render::Color colour) {
    selectState(layout, state);
    if (CandyLabel* label = discountLabel.get()) label->setEffectColor(colour);
}

void SaleSticker::initContent(std::string_view discount) {
    if (CandyLabel* label = discountLabel.get()) label->setText(discount);
}

void SaleBackground::setStyle(SaleBackgroundState state) {
    selectState(layout, state);
}

void SaleContentBackground::setStyle(SaleContentBackgroundState state) {
    selectState(layout, state);
}

void SaleHero::setStyle(SaleHeroState state) {
    selectState(layout, state);
}

// Searches up to the pop-up's holder and then down from it, since the background need not be an
// ancestor of the button. If the holder, the button or the background is not found, no listener is
// added.
void SaleCloseButton::start() {
    PopUpHolder* holder = getComponentInParent<PopUpHolder>(true);
    GGButton* button = gameObject().getComponent<GGButton>();
    if (!holder || !button) return;
    PopUpBackground* background = holder->gameObject().getComponentInChildren<PopUpBackground>(true);
    if (!background) return;
    // The handler keeps a Ref instead of the raw pointer and tests it at click time, as the click
    // comes long after this method has returned.
    button->signalOnClick().addListener([target = engine::Ref<PopUpBackground>(background)] {
        if (target) target->onCloseClick();
    });
}

void SalePrice::init(const std::optional<SalePriceParams>& params) {
    // Returns before any member changes, so an earlier successful init stays in force.
    if (!params) {
        engine::Log::error("Sale price params is missing");
        return;
    }
    // The copy shares ownership of the offer's info, which therefore lives at least as long as
    // these parameters are held.
    salePriceParams_ = params;
    currentState_ = params->state;
    // From here newPrice_ and oldPrice_ refer to the chosen plate's labels, which is what
    // newPrice() and oldPrice() hand out. Blue is handled by the default branch, together with any
    // value outside the enum.
    switch (currentState_) {
        case BackgroundState::Pink:
            newPrice_ = pinkNewPrice;
            oldPrice_ = pinkOldPrice;
            break;
        case BackgroundState::Green:
            newPrice_ = greenNewPrice;
            oldPrice_ = greenOldPrice;
            break;
        default:
            newPrice_ = blueNewPrice;
            oldPrice_ = blueOldPrice;
            break;
    }
    // A missing layout is only logged, and the prices below are still written.
    if (StateLayout* layout = backgroundStateLayout.get()) {
        layout->setState(currentState_);
    } else {
        engine::Log::log("Background state layout is missing");
    }
    // Checked after the plate is chosen, so without an offer the state and the label pair have
    // already switched while the texts stay as they were.
    if (!params->saleInfo) {
        engine::Log::error("Sale info is missing");
        return;
    }
    // Each price is written only when the manager returns one; otherwise the label keeps its
    // previous text.
    if (CandyLabel* label = newPrice_.get()) {
        if (const std::optional<std::string> price = SaleManager::getPrice(*params->saleInfo, 0))
            label->setText(*price);
    }
    if (CandyLabel* label = oldPrice_.get()) {
        if (const std::optional<std::string> price = SaleManager::getOldPrice(*params->saleInfo, 0)) {
            label->setText(*price);
        }
    }
}

}  // namespace bw
