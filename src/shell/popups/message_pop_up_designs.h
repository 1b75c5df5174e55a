#pragma once

#include <string>
#include <vector>

#include "shell/popups/pop_up_holder.h"

namespace bw {

namespace engine {
class GameObject;
class SceneManager;
}  // namespace engine

// A packaged layout of MessagePopUp: a scene of this name with a frame, a title, a message and its buttons.
struct MessagePopUpDesign {
    // ContinueNo: the continue button beside a no button.
    enum class Buttons { Continue, YesNo, ContinueNo };

    std::string name;
    PopUpHolder::Size size = PopUpHolder::Size::MiddleRectangle;
    Buttons buttons = Buttons::Continue;
    // What the message says when its opener gives none (English, translated when shown); may be empty.
    std::string defaultMessage;
    // The continue button's own caption (English, translated when shown).
    std::string continueTitle = "OK";
};

const std::vector<MessagePopUpDesign>& messagePopUpDesigns();

// Lays the design out on the scene's root object, its MessagePopUp component included.
void buildMessagePopUpDesign(const MessagePopUpDesign& design, engine::GameObject& root);

// Registers the scene of every design.
void registerMessagePopUpDesigns(engine::SceneManager& scenes);

}  // namespace bw
