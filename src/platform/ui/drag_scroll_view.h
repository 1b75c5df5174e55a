#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/pointer_handler.h"

namespace bw::ui {

class ScrollView;

// Hands the presses and drags of the collider on its object to a scroll view: the one set, else the nearest
// one on its object or above it.
class DragScrollView : public engine::Component, public PointerHandler {
public:
    ScrollView* scrollView() const;
    void setScrollView(ScrollView* view) { scrollView_ = view; }

    void onPress(bool pressed, const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;

private:
    engine::Ref<ScrollView> scrollView_;
};

}  // namespace bw::ui
