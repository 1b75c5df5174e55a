#pragma once

#include <optional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"

namespace bw {

// A label that cross-fades to a new text: out, the text changes, back in.
class FadeInOutLabel : public engine::Component {
public:
    static constexpr float FADE_DURATION = 0.2f;

    engine::Ref<ui::Label> label;
    engine::Ref<UTweenManager> tween;
    engine::Ref<UTweenable> node;

    const std::string& text() const;
    // The first text shows at once; the current one changes nothing; an empty one hides at once.
    void setText(const std::string& text);

protected:
    void awake() override;

private:
    std::optional<std::string> lastText_;
};

}  // namespace bw
