/*
 * Lets the purchase action be supplied from outside through a single replaceable factory, which
 * createBuyNewDecor calls for each decor.
 */
#include "game/content/worlds/decor_actions.h"

namespace bw {

namespace {

DecorActions::BuyNewDecorFactory& buyNewDecorFactory() {
    // Built on first use, so installing works even during static initialization.
    static DecorActions::BuyNewDecorFactory factory;  // current() slot (core/runtime/current_slot.h).
    return factory;
}

}  // namespace

void DecorActions::installBuyNewDecor(BuyNewDecorFactory factory) {
    buyNewDecorFactory() = std::move(factory);
}

PendingActionPtr DecorActions::createBuyNewDecor(const DecorId& decor) {
    const BuyNewDecorFactory& factory = buyNewDecorFactory();
    // Calling an empty std::function would throw, hence the test first.
    return factory ? factory(decor) : nullptr;
}

bool DecorActions::isBuyNewDecorInstalled() {
    return bool(buyNewDecorFactory());
}

}  // namespace bw
