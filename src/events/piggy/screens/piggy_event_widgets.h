#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/board/model/merge_item.h"
#include "game/board/model/merge_item_quantity.h"
#include "platform/engine/component.h"
#include "platform/engine/object_templates.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/sprite.h"
#include "shell/widgets/state_layout.h"

namespace bw {

class GGButton;

// One free prize or bar goal: reached or still to reach.
class PiggyEventGoal : public engine::Component {
public:
    enum class EventGoalState : std::int32_t { ToAchieve = 1, Achieved = 2 };

    engine::Ref<StateLayout> eventGoalStateLayout;
    engine::Ref<engine::GameObject> widget;
    engine::Ref<ui::Sprite> itemSprite;
    // Optional: toggles the prize's preview.
    engine::Ref<GGButton> button;
    engine::Ref<engine::GameObject> infoWidgetPlace;

    void changeGoalState(bool claimed);
    int getIconSize() const;

    // A goal at (x, y) under the parent with the picture and the caption; a button when `withButton`.
    static PiggyEventGoal& create(engine::GameObject& parent, float x, float y, int size, std::string_view picture,
                                  std::string_view caption, bool withButton);
};

std::string_view stateName(PiggyEventGoal::EventGoalState state);

// The bank's bar with its buy-out goal (120) and its full goal (200).
class PiggyEventBar : public engine::Component {
public:
    engine::Ref<ui::ProgressBar> progressRunner;
    engine::Ref<PiggyEventGoal> minGoal;
    engine::Ref<PiggyEventGoal> maxGoal;

    void init();
    static PiggyEventBar& create(engine::GameObject& parent, float x, float y);
};

// The preview of one free prize: the items it stands for, one icon each.
class PiggyPrizeInfoWidget : public engine::Component {
public:
    enum class PrizesView : std::int32_t { One = 0, Two = 1 };
    static constexpr int energyIconSize = 148;
    static constexpr const char* kTemplate = "PiggyPrizeInfoWidget";

    std::vector<engine::Ref<ui::Sprite>> prizeIcons;
    engine::Ref<StateLayout> prizesViewLayout;
    std::int32_t prizesCount = 0;
    std::int32_t prizeIndex = -1;

    // What a prize item stands for: itself when it makes nothing; else every item its producer's sub-producers
    // can give, the first of each group, in their order.
    static std::vector<MergeItemPtr> itemsShownFor(const MergeItemPtr& item);
    // Fills the icons from the first on, one an item shown, while icons remain.
    void initPrizeInfoWidget(const std::vector<MergeItemQuantity>& prize, std::int32_t index);
    void hide();
    static void registerTemplate(engine::ObjectTemplates& templates);
};

std::string_view stateName(PiggyPrizeInfoWidget::PrizesView view);

}  // namespace bw
