/*
 * Builds the prizes row as a template and fills it with what an event has won. buildPrizesRow lays
 * out the title and the viewers for a new instance and stores them in the component's fields. init
 * then works only through those fields, so a template has to set them before init is called.
 */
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

// Taken from TaskPopUpOneRow, so that this row keeps the same size as the task rows.
constexpr int kRowWidth = TaskPopUpOneRow::kRowWidth;
constexpr int kRowHeight = TaskPopUpOneRow::kRowHeight;
constexpr float kTitleX = -230.0f;
constexpr float kPrizesX = 220.0f;
constexpr float kPrizeSpacing = 180.0f;
constexpr float kPrizeScale = 0.6f;
constexpr std::size_t kPrizeSlots = 2;

const render::Color kInk = render::Color::fromBytes(70, 50, 36);
const render::Color kRowColor = render::Color::fromBytes(255, 244, 214);

void buildPrizesRow(engine::TemplateInstance& instance) {
    engine::GameObject& root = *instance.root;
    root.addComponent<ui::Panel>();
    auto* list = root.addComponent<MergeEventPrizesList>();
    addBlock(root, kRowWidth, kRowHeight, kRowColor, TaskPopUpOneRow::kRowDepth);
    ui::Label& title = addLabel(placeObject("Title", root, kTitleX, 0.0f), Translation::_("Prizes won"), 52, kInk,
                                TaskPopUpOneRow::kRowTextDepth);
    title.setFont(render::FontFace::Bold);
    title.setSize(420, 80);
    list->title = &title;
    for (std::size_t i = 0; i < kPrizeSlots; ++i) {
        MergeItemPrizeViewer& viewer = MergeItemPrizeViewer::create(root, kPrizesX, 0.0f);
        viewer.transform().setLocalScale({kPrizeScale, kPrizeScale, 1.0f});
        list->prizeViewers.emplace_back(&viewer);
    }
    // Comes after the loop, because the layout is given the finished list of viewers.
    list->prizesLayout = &TaskPopUpOneRow::addPrizesLayout(root, list->prizeViewers, kPrizesX, 0.0f, kPrizeSpacing);
}

}  // namespace

void MergeEventPrizesList::init(const std::vector<MergeItemQuantity>& prizesWon, const MergeSceneTheme* theme) {
    MergeItemViewerController::initMergeItemViewer(prizeViewers, prizesWon);
    // None or one prize gives OnePrize; two or more give TwoPrizes, as the template makes only two
    // viewers.
    if (StateLayout* layout = prizesLayout.get()) {
        layout->setState(prizesWon.size() > 1 ? TaskPopUpOneRow::PrizesLayout::TwoPrizes
                                              : TaskPopUpOneRow::PrizesLayout::OnePrize);
    }
    // White in the theme counts as no colour chosen: the title then keeps the dark ink it was
    // built with.
    if (theme && theme->popUpTextColor != render::Color::white()) {
        if (ui::Label* label = title.get()) label->setColor(theme->popUpTextColor);
    }
}

void MergeEventPrizesList::registerTemplates(engine::ObjectTemplates& templates) {
    templates.registerTemplate(TaskPopUp::kEventPrizesTemplate, buildPrizesRow);
}

}  // namespace bw
