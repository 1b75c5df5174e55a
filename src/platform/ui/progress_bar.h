#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/image_widget.h"

namespace bw::ui {

enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// Shows a value from 0 to 1 by drawing that share of its foreground image, cut in the fill direction.
class ProgressBar : public engine::Component {
public:
    float value() const { return value_; }
    // Clamped to 0..1; a value that is not a number counts as 0.
    void setValue(float value);

    ImageWidget* foreground() const { return foreground_.get(); }
    void setForeground(ImageWidget* foreground);

    FillDirection fillDirection() const { return direction_; }
    void setFillDirection(FillDirection direction);

private:
    void apply();

    engine::Ref<ImageWidget> foreground_;
    FillDirection direction_ = FillDirection::LeftToRight;
    float value_ = 1.0f;
};

}  // namespace bw::ui
