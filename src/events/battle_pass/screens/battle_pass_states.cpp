/*
 * Gives the battle pass enums fixed text names. The views point at string literals, so they stay
 * valid for the whole run.
 */
#include "events/battle_pass/screens/battle_pass_states.h"

namespace bw {

std::string_view stateName(BattlePassState state) {
    switch (state) {
        case BattlePassState::Available:
            return "Available";
        case BattlePassState::ReadyToTake:
            return "ReadyToTake";
        case BattlePassState::Taken:
            return "Taken";
    }
    // Reached only by a number outside the enum, such as 2 cast to a state.
    return "";
}

std::string_view stateName(BattlePassActive state) {
    return state == BattlePassActive::Active ? "Active" : "Inactive";
}

std::string_view stateName(BattlePassRewardType type) {
    // Anything that is not Pet reads as Gift.
    return type == BattlePassRewardType::Pet ? "Pet" : "Gift";
}

}  // namespace bw
