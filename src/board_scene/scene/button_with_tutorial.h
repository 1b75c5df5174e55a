#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "screens/shared/tutorial_arrow_widget.h"
#include "shell/widgets/gg_button.h"

namespace bw {

// A button that a tutorial can point at with its own arrow, hidden until asked for.
class ButtonWithTutorial : public engine::Component {
public:
    engine::Ref<GGButton> button;
    engine::Ref<TutorialArrowWidget> tutorialArrow;

    void setArrowVisible(bool visible) {
        if (tutorialArrow) tutorialArrow->setVisible(visible);
    }

protected:
    void start() override { setArrowVisible(false); }
};

}  // namespace bw
