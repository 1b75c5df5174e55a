#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bw {

namespace ui {
class ProgressBar;
class Sprite;
}  // namespace ui

// The progress arrow over an object while a press on it lasts: it fades in and fills up over `duration`.
class EditingArrow : public engine::Component {
public:
    engine::Ref<ui::Sprite> background;
    engine::Ref<ui::Sprite> hover;
    engine::Ref<ui::ProgressBar> progress;
    float duration = 0.5f;

    float progressValue() const { return progress_; }
    float alphaValue() const { return alpha_; }

protected:
    void start() override;
    void update() override;

private:
    void apply();

    float progress_ = 0.0f;
    float alpha_ = 0.0f;
};

}  // namespace bw
