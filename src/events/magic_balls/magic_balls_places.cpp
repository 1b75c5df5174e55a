/*
 * Maps league positions to gift classes and prize badges, and the enum values to fixed names. The
 * two conversions are separate: one groups positions for the gift table, the other picks the badge
 * of a single row.
 */
#include "events/magic_balls/magic_balls_places.h"

namespace bw {

std::string_view stateName(PrizeType type) {
    switch (type) {
        case PrizeType::Top:
            return "Top";
        case PrizeType::Middle1:
            return "Middle1";
        case PrizeType::Middle2:
            return "Middle2";
        case PrizeType::Low:
            return "Low";
    }
    // Reached only by a value cast from outside the enum, which is named like the lowest badge.
    return "Low";
}

std::string_view stateName(PlayerType type) {
    return type == PlayerType::Highlighted ? "Highlighted" : "Simple";
}

std::string_view analyticsName(MagicBallsAnalyticsEvents subaction) {
    switch (subaction) {
        case MagicBallsAnalyticsEvents::StartEvent:
            return "StartEvent";
        case MagicBallsAnalyticsEvents::ClickEventIcon:
            return "ClickEventIcon";
        case MagicBallsAnalyticsEvents::OpenCollectMagicBallsPopUp:
            return "OpenCollectMagicBallsPopUp";
        case MagicBallsAnalyticsEvents::InfoButtonClick:
            return "InfoButtonClick";
        case MagicBallsAnalyticsEvents::OpenEndEventPopUp:
            return "OpenEndEventPopUp";
        case MagicBallsAnalyticsEvents::PlayerPositionInRate:
            return "PlayerPositionInRate";
        case MagicBallsAnalyticsEvents::FinishEvent:
            return "FinishEvent";
    }
    return "";
}

// The result is a number and not the enum because it need not be a class: 0 and negative positions
// pass through unchanged and match no enumerator. Positions 1 to 3 equal their class values, so
// they need no case.
std::int32_t convertPositionToPlace(std::int32_t position) {
    if (position > 10) return static_cast<std::int32_t>(MagicBallsEventPlaces::AfterTenPlaces);
    if (position >= 4) return static_cast<std::int32_t>(MagicBallsEventPlaces::InFirstTenPlaces);
    return position;
}

PrizeType convertPlayerPlaceToPrizeType(std::int32_t place) {
    switch (place) {
        case 1:
            return PrizeType::Top;
        case 2:
            return PrizeType::Middle1;
        case 3:
            return PrizeType::Middle2;
        default:
            return PrizeType::Low;
    }
}

}  // namespace bw
