#pragma once

#include <string>

#include "platform/engine/game_object.h"
#include "platform/render/color.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/widget_style.h"

namespace bw {

// The social screens' buttons: a pop-up button of the given width and face, its title translated.
CandyButton& addSocialButton(engine::GameObject& parent, const std::string& name, float x, float y,
                             const std::string& title, int width, render::Color face = widget_style::kGreenButton);

}  // namespace bw
