#pragma once

namespace bw {

// Fills the purchase routes' result and booster screens.
void installPurchaseScreens();

}  // namespace bw
