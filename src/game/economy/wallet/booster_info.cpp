/*
 * Builds the texts of a booster and, from them, the pop-up data shown after buying some. A booster
 * without texts still gives a valid object with its optionals unset, so callers test the fields,
 * not the result.
 */
#include "game/economy/wallet/booster_info.h"

#include "core/translation/translation.h"

namespace bw {

BoosterInfo BoosterInfo::of(Booster booster) {
    BoosterInfo info;
    info.booster = booster;
    switch (booster) {
        case Booster::Breakdown:
            info.title = Translation::_("Split");
            info.description = Translation::_("You can split an item into three lower level items.");
            info.usageDescription = Translation::_("Click on an item to split it!");
            // Kept as an untranslated key, unlike the texts above, because the count is known only
            // when the pop-up is shown.
            info.purchaseLabel = "+{added_count} boosters";
            break;
        case Booster::Supercharger:
            info.title = Translation::_("Supercharger");
            info.description = Translation::_("You can charge generator x2.");
            info.usageDescription = Translation::_("Click on an item and charge it!");
            info.purchaseLabel = "+{added_count} boosters";
            break;
        case Booster::Duplicate:
            break;
    }
    return info;
}

PaymentConfirmationInfo BoosterInfo::createConfirmation(std::int32_t quantity) const {
    PaymentConfirmationInfo confirmation;
    switch (booster) {
        case Booster::Breakdown:
            confirmation.icon = PaymentConfirmationInfo::Icon::Booster_Breakdown;
            break;
        case Booster::Supercharger:
            confirmation.icon = PaymentConfirmationInfo::Icon::Booster_SkipTimerOne;
            break;
        case Booster::Duplicate:
            break;
    }
    // The number stays out of the label: three Breakdown give "+{added_count} boosters" with
    // quantity 3. A booster without a purchase label gets two empty texts.
    confirmation.successLabel = purchaseLabel.value_or("");
    confirmation.failLabel = purchaseLabel.value_or("");
    confirmation.quantity = quantity;
    return confirmation;
}

}  // namespace bw
