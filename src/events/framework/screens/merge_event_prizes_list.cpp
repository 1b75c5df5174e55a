#include "events/framework/screens/merge_event_prizes_list.h"

#include <string>

#include "board_scene/scene/merge_scene_theme.h"
#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "screens/economy/rewards/merge_item_prize_viewer.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/widgets/state_layout.h"
#include "town/task_popup/task_pop_up.h"
#include "town/task_popup/task_pop_up_one_row.h"

namespace bw {

namespace {

// A task row's size and depths in the task pop-up.
constexpr int kRowWidth = 940;
constexpr int kRowHeight = 270;
constexpr int kRowDepth = 3;
constexpr int kRowTextDepth = 4;
constexpr float kTitleX = -230.0f;
constexpr float kPrizesX = 220.0f;
constexpr float kPrizeSpacing = 180.0f;
constexpr float kPrizeScale = 0.6f;
constexpr std::size_t kPrizeSlots = 2;

const render::Color kInk = render::Color::fromBytes(70, 50, 36);
const render::Color kRowColor = render::Color::fromBytes(255, 244, 214);

StateLayoutVariant prizesState(TaskPopUpOneRow::PrizesLayout layout,
                               const std::vector<engine::Ref<MergeItemPrizeViewer>>& viewers) {
    StateLayoutVariant variant;
    variant.id = std::string(stateName(layout));
    const auto count = static_cast<std::size_t>(layout);
    for (std::size_t i = 0; i < count && i < viewers.size(); ++i) {
        StateLayoutNode node;
        node.transform = &viewers[i]->gameObject();
        node.changePosition = true;
        const float offset = (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * kPrizeSpacing;
        node.localPosition = {kPrizesX + offset, 0.0f, 0.0f};
        variant.visibleNodes.push_back(node);
    }
    return variant;
}

void buildPrizesRow(engine::TemplateInstance& instance) {
    engine::GameObject& root = *instance.root;
    root.addComponent<ui::Panel>();
    auto* list = root.addComponent<MergeEventPrizesList>();
    addBlock(root, kRowWidth, kRowHeight, kRowColor, kRowDepth);
    ui::Label& title =
        addLabel(placeObject("Title", root, kTitleX, 0.0f), Translation::_("Prizes won"), 52, kInk, kRowTextDepth);
    title.setFont(render::FontFace::Bold);
    title.setSize(420, 80);
    list->title = &title;
    for (std::size_t i = 0; i < kPrizeSlots; ++i) {
        MergeItemPrizeViewer& viewer = MergeItemPrizeViewer::create(root, kPrizesX, 0.0f);
        viewer.transform().setLocalScale({kPrizeScale, kPrizeScale, 1.0f});
        list->prizeViewers.emplace_back(&viewer);
    }
    auto* layout = root.addComponent<StateLayout>();
    for (auto state : {TaskPopUpOneRow::PrizesLayout::OnePrize, TaskPopUpOneRow::PrizesLayout::TwoPrizes}) {
        layout->variants.push_back(prizesState(state, list->prizeViewers));
    }
    layout->rebuildCache();
    list->prizesLayout = layout;
}

}  // namespace

void MergeEventPrizesList::init(const std::vector<MergeItemQuantity>& prizesWon, const MergeSceneTheme* theme) {
    MergeItemViewerController::initMergeItemViewer(prizeViewers, prizesWon);
    if (StateLayout* layout = prizesLayout.get()) {
        layout->setState(prizesWon.size() > 1 ? TaskPopUpOneRow::PrizesLayout::TwoPrizes
                                              : TaskPopUpOneRow::PrizesLayout::OnePrize);
    }
    if (theme && theme->popUpTextColor != render::Color::white()) {
        if (ui::Label* label = title.get()) label->setColor(theme->popUpTextColor);
    }
}

void MergeEventPrizesList::registerTemplates(engine::ObjectTemplates& templates) {
    templates.registerTemplate(TaskPopUp::kEventPrizesTemplate, buildPrizesRow);
}

}  // namespace bw
