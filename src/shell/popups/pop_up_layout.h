#pragma once

#include <string>

#include "shell/popups/pop_up_holder.h"

namespace bw {

namespace engine {
class GameObject;
}

namespace ui {
class Label;
}

class CandyButton;
class PopUp;
class PopUpBackground;

// The parts of a pop-up scene that buildPopUpFrame made.
struct PopUpFrame {
    engine::GameObject* frame = nullptr;
    PopUpBackground* background = nullptr;
    // Where a design puts its own widgets: inside the frame, centred on it.
    engine::GameObject* content = nullptr;
};

// Lays a pop-up scene out on its root object, whose PopUp component is `popUp`: a UI root, a dimming layer
// over the whole screen, and a frame of `size` with its background picture, title and close button.
PopUpFrame buildPopUpFrame(engine::GameObject& root, PopUp& popUp, PopUpHolder::Size size);

// A text of the pop-up's colour under `parent` at (x, y).
ui::Label& addPopUpText(engine::GameObject& parent, const std::string& name, float x, float y, int width, int height);

// A styled button with a title under `parent` at (x, y).
CandyButton& addPopUpButton(engine::GameObject& parent, const std::string& name, float x, float y,
                            const std::string& title);

}  // namespace bw
