#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bw {

namespace ui {
class Panel;
}

// Fades the alpha of the panel on its object (and so every widget the panel holds) towards a target.
class PanelFade : public engine::Component {
public:
    // Stops a running fade and moves the alpha to `alpha` over `seconds` of game time (at once for 0).
    void fadeTo(float alpha, float seconds);
    float alpha() const;
    bool isFading() const { return fading_; }

protected:
    void update() override;

private:
    ui::Panel* panel() const;

    bool fading_ = false;
    float from_ = 1.0f;
    float target_ = 1.0f;
    float duration_ = 0.0f;
    float elapsed_ = 0.0f;
};

}  // namespace bw
