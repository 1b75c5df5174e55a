#pragma once

#include <cstdint>
#include <string_view>

namespace bw {

// The place classes of the league's gift table.
enum class MagicBallsEventPlaces : std::int32_t {
    FirstPlace = 1,
    SecondPlace = 2,
    ThirdPlace = 3,
    InFirstTenPlaces = 4,
    AfterTenPlaces = 11,
};

// The prize badge of a league row.
enum class PrizeType : std::int32_t { Top = 0, Middle1 = 1, Middle2 = 2, Low = 3 };

// The look of a league row.
enum class PlayerType : std::int32_t { Simple = 0, Highlighted = 1 };

// The league's analytics sub-actions.
enum class MagicBallsAnalyticsEvents : std::int32_t {
    StartEvent = 0,
    ClickEventIcon = 1,
    OpenCollectMagicBallsPopUp = 2,
    InfoButtonClick = 3,
    OpenEndEventPopUp = 4,
    PlayerPositionInRate = 5,
    FinishEvent = 6,
};

std::string_view stateName(PrizeType type);
std::string_view stateName(PlayerType type);
std::string_view analyticsName(MagicBallsAnalyticsEvents subaction);

// The place class of a 1-based league position: 4 to 10 give InFirstTenPlaces (4), above 10 AfterTenPlaces
// (11), others stay as they are.
std::int32_t convertPositionToPlace(std::int32_t position);
// Places 1, 2, 3 give Top, Middle1, Middle2; every other place Low.
PrizeType convertPlayerPlaceToPrizeType(std::int32_t place);

}  // namespace bw
