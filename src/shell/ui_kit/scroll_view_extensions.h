#pragma once

#include "platform/engine/routine.h"

namespace bw::engine {
class GameObject;
}

namespace bw::ui {
class ScrollView;
}

namespace bw::ScrollViewExtenstions {

// Moves the content within its bounds at once, on the axes the view can move along.
void restrict(ui::ScrollView& scrollView);
// A routine that waits one frame, then restricts.
engine::Routine restrictNextFrame(ui::ScrollView& scrollView);
// Centres the view on the target object at once: from the reset position, the content moves so that the
// target comes to the panel's centre on the axes the view can move along, then it is restricted now and once
// more a frame later (a routine hosted by the view).
void centerOn(ui::ScrollView& scrollView, const engine::GameObject& target);

}  // namespace bw::ScrollViewExtenstions
