#pragma once

namespace bw {

// Hands the daily tasks what lies above them (launch number, map tasks, analytics counters, the unlock report).
// This build registers no daily task source; a development build with "dev.dailyTasks" = "on" gives the main
// world its daily deliveries and its daily timed goal.
void installDailyTasks();

}  // namespace bw
