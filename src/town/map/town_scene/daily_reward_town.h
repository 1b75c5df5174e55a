#pragma once

namespace bw {

// What the daily rewards need of the town map: the decoration's map state and the ladder intro's custom task.
namespace DailyRewardTown {

void install();

}  // namespace DailyRewardTown
}  // namespace bw
