/*
 * Two switches turn a booster into its name or its server id, and a missing id is how the wallet
 * code recognises a booster without a counted balance.
 */
#include "game/economy/wallet/booster.h"

namespace bw {

std::string_view boosterName(Booster booster) {
    switch (booster) {
        case Booster::Breakdown:
            return "Breakdown";
        case Booster::Supercharger:
            return "Supercharger";
        case Booster::Duplicate:
            return "Duplicate";
    }
    return "";
}

std::optional<std::string_view> boosterServerId(Booster booster) {
    switch (booster) {
        case Booster::Breakdown:
            return "breakdown";
        case Booster::Supercharger:
            return "supercharger";
        case Booster::Duplicate:
            // Gives the same answer as a value outside the enumeration.
            break;
    }
    return std::nullopt;
}

}  // namespace bw
