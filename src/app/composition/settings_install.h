#pragma once

namespace bw {

// The settings area's seams: the terms step of the start-up, the settings button of the town, the update route
// of the log-in and its launch step, the help desk's loading task and the links the settings windows open.
void installSettings();

}  // namespace bw
