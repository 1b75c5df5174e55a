/*
 * Builds on the common pop-up button and then resizes and recolours it, skipping a background or
 * label the button lacks.
 */
#include "social/social_widgets.h"

#include "platform/ui/label.h"
#include "shell/popups/pop_up_layout.h"

namespace bw {

namespace {

constexpr int kButtonHeight = 130;

}  // namespace

CandyButton& addSocialButton(engine::GameObject& parent, const std::string& name, float x, float y,
                             const std::string& title, int width, render::Color face) {
    CandyButton& button = addPopUpButton(parent, name, x, y, title);
    if (ui::Widget* background = button.background.get()) {
        background->setSize(width, kButtonHeight);
        background->setColor(face);
    }
    // Leaves 20 on either side when centred: a width of 300 gives a label of 260 by 90.
    if (ui::Label* label = button.label.get()) label->setSize(width - 40, kButtonHeight - 40);
    return button;
}

}  // namespace bw
