#include "shell/tween/widget_color_to_action.h"

#include "shell/tween/u_tween_interpolation.h"

namespace bw {

render::Color WidgetColorToAction::interpolate(const render::Color& a, const render::Color& b, float percents) const {
    return UTweenInterpolation::interpolate(a, b, percents);
}

render::Color WidgetColorToAction::readValue() {
    return component_->color();
}

void WidgetColorToAction::writeValue(render::Color value) {
    component_->setColor(value);
}

IUCustomAction<render::Color>& WidgetTween::ColorTo() {
    // The maker: the actions it makes carry their own targets.
    static WidgetColorToAction maker;
    return maker;
}

}  // namespace bw
