#pragma once

namespace bw {

// Joins the live events to the layers below: their managers' start-up steps, background loads and re-login
// drops, their town launch steps, and what each event shows through the board, town and sale seams. Runs
// before the offers' scenes are registered.
void installLiveEvents();

}  // namespace bw
