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
    bool isChecked() const { return _is_checked; }
    void setIsChecked(bool checked);
    int idInGroup() const { return _idInGroup; }
    void setIdInGroup(int id) { _idInGroup = id; }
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
    int _idInGroup = 0;
    engine::Ref<ui::Widget> _widget;
    bool _is_checked = false;
    bool value_given = false;
};

}  // namespace bw
