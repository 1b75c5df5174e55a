#pragma once

#include <vector>

#include "game/board/model/merge_item_quantity.h"
#include "platform/engine/component.h"
#include "platform/engine/object_templates.h"
#include "platform/engine/ref.h"

namespace bw {

class MergeItemPrizeViewer;
class StateLayout;
struct MergeSceneTheme;

namespace ui {
class Label;
}

// The row of what a board event has won so far, under the tasks of its task pop-up.
class MergeEventPrizesList : public engine::Component {
public:
    // Shows the prizes (spare viewers hidden) in the one- or two-prize layout, the title in the theme's colour.
    void init(const std::vector<MergeItemQuantity>& prizesWon, const MergeSceneTheme* theme);

    static void registerTemplates(engine::ObjectTemplates& templates);

    std::vector<engine::Ref<MergeItemPrizeViewer>> prizeViewers;
    engine::Ref<StateLayout> prizesLayout;
    engine::Ref<ui::Label> title;
};

}  // namespace bw
