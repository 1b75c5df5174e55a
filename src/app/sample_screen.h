#pragma once

namespace bw::engine {
class GameObject;
}

namespace bw::app {

// Fills `root` with a sample widget tree that shows the frame loop running: a card with a title, a frame
// counter, a looping progress bar, a button that counts taps and a row of placeholder sprites. It stands in
// until the game's loading scene takes its place.
void buildSampleScreen(engine::GameObject& root);

}  // namespace bw::app
