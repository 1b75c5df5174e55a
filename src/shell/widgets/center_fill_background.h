#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_root.h"

namespace bw {

// Makes a background picture tall enough that, kept in its proportions, it also covers the screen's width.
class CenterFillBackground : public engine::Component {
public:
    static constexpr int kMargin = 10;

    void refresh();

    engine::Ref<ui::Sprite> background;
    engine::Ref<ui::UiRoot> root;

protected:
    void start() override { refresh(); }
};

}  // namespace bw
