#pragma once

#include "platform/render/color.h"
#include "platform/ui/widget.h"
#include "shell/tween/u_custom_action_base.h"

namespace bw {

// Animates a widget's colour (red, green, blue and alpha).
class WidgetColorToAction : public UCustomActionComponent<WidgetColorToAction, render::Color, ui::Widget> {
protected:
    render::Color interpolate(const render::Color& a, const render::Color& b, float percents) const override;
    render::Color readValue() override;
    void writeValue(render::Color value) override;
};

// Makers of widget actions.
class WidgetTween {
public:
    // Makes colour actions: ColorTo().createAction(duration, colour).
    static IUCustomAction<render::Color>& ColorTo();
};

}  // namespace bw
