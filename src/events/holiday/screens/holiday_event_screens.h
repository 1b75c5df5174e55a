#pragma once

namespace bw {

// What the holiday event shows through the seams below: its offer's pop-up among the sale presentations and
// its decor routes for the town's holiday tasks.
namespace HolidayEventScreens {

void install();

}  // namespace HolidayEventScreens

}  // namespace bw
