/*
 * Builds the object tree of the single-task pop-up in code and stores its parts in the public
 * fields that init() later fills. registerScene() ties the builder to kScene, the same name
 * createPopUp() opens. The tree has a name on top, a row of requirements, a row of prizes and a
 * button area, with a separate panel for flying prizes. The requirement and prize slots are
 * created first, because the layouts that arrange them take the finished lists.
 */
#include "board_scene/item_info/merge_item_viewers.h"
#include "core/resources/sprite_names.h"
#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "screens/economy/rewards/merge_item_prize_viewer.h"
#include "shell/fly/scene_fly_animation_viewer.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/sound/game_sounds.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/candy_label.h"
#include "shell/widgets/state_layout.h"
#include "town/task_popup/one_task_pop_up.h"
#include "town/task_popup/task_pop_up_one_row.h"

namespace bw {

namespace {

// Heights within the content object: the name is at the top, and the negative values put prizes
// and button below the centre.
constexpr float kNameY = 300.0f;
constexpr float kRequirementsY = 110.0f;
constexpr float kPrizesY = -110.0f;
constexpr float kSlotSpacing = 220.0f;
constexpr float kButtonY = -320.0f;
constexpr float kPrizeScale = 0.6f;

// Builds one requirement slot and links its icon, amount label and check mark to the viewer. The
// amount starts empty, and the index only makes the object name unique, as in Requirement0 and
// Requirement1.
MergeItemRequirementViewer& addRequirementViewer(engine::GameObject& content, int index) {
    engine::GameObject& object = placeObject("Requirement" + std::to_string(index), content, 0.0f, kRequirementsY);
    auto* viewer = object.addComponent<MergeItemRequirementViewer>();
    viewer->itemIcon = &addBlock(placeObject("Icon", object, 0.0f, 15.0f), 130, 130, render::Color::white(), 3);
    ui::Label& amount = addLabel(placeObject("Quantity", object, 0.0f, -75.0f), "", 40,
                                 CandyLabel::getColorNotNull(CandyLabel::LabelColor::PopUpLabelColor), 4);
    amount.setFont(render::FontFace::Bold);
    amount.setSize(180, 56);
    viewer->quantityLabel = &amount;
    engine::GameObject& check = placeObject("Checkbox", object, 55.0f, 60.0f);
    addBlock(check, 36, 36, render::Color::fromBytes(0, 150, 0), 4);
    viewer->checkbox = &check;
    return *viewer;
}

}  // namespace

OneTaskPopUp& OneTaskPopUp::buildLayout(engine::GameObject& root) {
    auto* popUp = root.addComponent<OneTaskPopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Small);
    engine::GameObject& content = *frame.content;
    ui::Label& name = addPopUpText(content, "TaskName", 0.0f, kNameY, 760, 110);
    name.setFontSize(52);
    name.setFont(render::FontFace::Bold);
    popUp->taskNameLabel = &name;
    std::vector<engine::GameObject*> requirementNodes;
    // This parent sits at the content's origin, so the slots use the same coordinates as the rest,
    // and init() can hide them all by switching off one object.
    engine::GameObject& requirements = placeObject("Requirements", content, 0.0f, 0.0f);
    popUp->requirementsRow = &requirements;
    // Two slots match the two layout states init() can choose, OnePrize and TwoPrizes.
    for (int i = 0; i < 2; ++i) {
        MergeItemRequirementViewer& viewer = addRequirementViewer(requirements, i);
        popUp->requirementViewers.emplace_back(&viewer);
        requirementNodes.push_back(&viewer.gameObject());
    }
    for (int i = 0; i < 2; ++i) {
        MergeItemPrizeViewer& viewer = MergeItemPrizeViewer::create(content, 0.0f, kPrizesY);
        viewer.transform().setLocalScale({kPrizeScale, kPrizeScale, 1.0f});
        popUp->prizeViewers.emplace_back(&viewer);
    }
    popUp->prizesLayout = &TaskPopUpOneRow::addPrizesLayout(content, popUp->prizeViewers, 0.0f, kPrizesY, kSlotSpacing);
    // The layout component goes under the requirements parent, so it is hidden along with the
    // slots it arranges.
    popUp->requirementsLayout =
        &TaskPopUpOneRow::addPrizesLayout(requirements, requirementNodes, 0.0f, kRequirementsY, kSlotSpacing);

    engine::GameObject& buttons = placeObject("Buttons", content, 0.0f, kButtonY);
    engine::GameObject& doIt = placeObject("DoIt", buttons, 0.0f, 0.0f);
    popUp->doItButton = &addPopUpButton(doIt, "DoItButton", 0.0f, 0.0f, "Do");
    engine::GameObject& done = placeObject("Done", buttons, 0.0f, 0.0f);
    ui::Label& doneText = addLabel(done, Translation::_("Done"), 50, render::Color::fromBytes(0, 150, 0), 4);
    doneText.setFont(render::FontFace::Bold);
    doneText.setSize(240, 70);
    auto* mode = buttons.addComponent<StateLayout>();
    // DoIt and Done share one position, and each variant lists just one of them as visible. Taking
    // the id from stateName() keeps it tied to the ButtonMode value that init() passes to
    // setState().
    for (auto [state, node] :
         {std::pair{TaskPopUpOneRow::ButtonMode::DoIt, &doIt}, std::pair{TaskPopUpOneRow::ButtonMode::Done, &done}}) {
        StateLayoutVariant variant;
        variant.id = std::string(stateName(state));
        StateLayoutNode shown;
        shown.transform = node;
        variant.visibleNodes.push_back(shown);
        mode->variants.push_back(variant);
    }
    // The cache is rebuilt once both variants are in the list.
    mode->rebuildCache();
    popUp->buttonMode = mode;

    // The flight panel hangs from the root, not the content. Its tween manager and panel are added
    // to the same object, because the viewer takes both by reference.
    engine::GameObject& flights = placeObject("AnimationPanel", root, 0.0f, 0.0f);
    popUp->animationPanel = flights.addComponent<SceneFlyAnimationViewer>(*flights.addComponent<UTweenManager>(),
                                                                          *flights.addComponent<ui::Panel>());
    popUp->soundStartTask = std::string(game_sounds::kStartTask);
    return *popUp;
}

void OneTaskPopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kScene, [](engine::GameObject& root) { buildLayout(root); });
}

}  // namespace bw
