#pragma once

#include "core/callbacks/signals.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/widget.h"
#include "shell/tween/u_tweenable.h"
#include "shell/widgets/gg_button.h"

namespace bw {

// One member of a radio group: a button with a check mark that shows only while checked, and optionally a
// widget whose alpha follows the state. A click raises signalOnClick with the member's id in its group.
class ButtonCheckbox : public engine::Component {
public:
    bool isChecked() const { return isChecked_; }
    void setIsChecked(bool checked);
    int idInGroup() const { return idInGroup_; }
    void setIdInGroup(int id) { idInGroup_ = id; }
    ui::Widget* widget();

    SignalInt signalOnClick;

    engine::Ref<engine::GameObject> checkboxObject;
    engine::Ref<GGButton> button;
    float uncheckedOpacity = 0.8f;
    engine::Ref<UTweenable> modifyOpacityOnChecked;

protected:
    void awake() override;
    // A widget already looked up has its anchors placed again.
    void start() override;

private:
    int idInGroup_ = 0;
    engine::Ref<ui::Widget> widget_;
    bool isChecked_ = false;
    bool valueGiven_ = false;
};

}  // namespace bw
