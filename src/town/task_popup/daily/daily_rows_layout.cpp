/*
 * Builds the object trees behind the three daily row templates and registers a builder for each.
 * The two task rows go through buildDailyRow, which creates the shared widgets and stores them in
 * the Refs of DailyRowBase, where showTask and startCountdown later find them. The next-day row is
 * built separately from a caption and a timer. Texts that depend on a task start out empty, and
 * the done mark and the can-finish pin start out hidden.
 */
#include "core/resources/sprite_names.h"
#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/sprite.h"
#include "screens/economy/rewards/merge_item_prize_viewer.h"
#include "screens/economy/sales/backward_timer.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/tween/panel_fade.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/candy_label.h"
#include "shell/widgets/state_layout.h"
#include "shell/widgets/widget_style.h"
#include "town/task_popup/daily/daily_rows.h"
#include "town/task_popup/daily/daily_task_countdown_row.h"
#include "town/task_popup/daily/daily_task_one_row.h"
#include "town/task_popup/daily/daily_timer_task_one_row.h"
#include "town/task_popup/task_pop_up_one_row.h"

namespace bw {

namespace {

// Around the row's centre: the title, the progress bar and the prizes on the left, the countdown and the Do
// button on the right.
constexpr int kRowWidth = TaskPopUpOneRow::kRowWidth;
constexpr int kRowHeight = TaskPopUpOneRow::kRowHeight;
constexpr int kRowDepth = TaskPopUpOneRow::kRowDepth;
constexpr int kTextDepth = TaskPopUpOneRow::kRowTextDepth;
// Taking each piece as centred on its x, the columns must not meet: the bar reaches from -290 to
// 90 and the title from -300 to 100, while the countdown, 40 wider than the button, starts at 180.
constexpr float kAskedX = -375.0f;
constexpr float kAskedScale = 0.6f;
constexpr float kLeftX = -100.0f;
constexpr float kTitleY = 90.0f;
constexpr int kTitleWidth = 400;
constexpr float kBarY = 25.0f;
constexpr int kBarWidth = 380;
constexpr int kBarHeight = 46;
constexpr float kPrizesY = -62.0f;
// The distance handed to the prizes layout, not a position; the viewers themselves are all created
// at kLeftX.
constexpr float kPrizeSpacing = 130.0f;
constexpr float kPrizeScale = 0.45f;
constexpr float kRightX = 320.0f;
constexpr float kTimerY = 75.0f;
constexpr float kDoY = -50.0f;
constexpr int kButtonWidth = 240;
constexpr int kButtonHeight = 110;

const render::Color kInk = render::Color::fromBytes(70, 50, 36);
// Used by the daily delivery row and by the next-day row, so a change here recolours both.
const render::Color kDailyRow = render::Color::fromBytes(255, 246, 226);
const render::Color kTimerRow = render::Color::fromBytes(236, 248, 232);
const render::Color kTrack = render::Color::fromBytes(214, 200, 180);
const render::Color kFill = render::Color::fromBytes(236, 170, 40);
// Shared by the "Done" text and the can-finish pin.
const render::Color kDone = render::Color::fromBytes(0, 150, 0);

// Creates a label with a timer that writes to it and returns the timer, which the caller must
// store in its row's taskTimer. Nothing counts until the row calls startTimer.
BackwardTimer& addCountdown(engine::GameObject& parent, float x, float y, int width, int fontSize) {
    engine::GameObject& object = placeObject("Timer", parent, x, y);
    ui::Label& label = addLabel(object, "", fontSize, widget_style::kCountdownInk, kTextDepth);
    label.setFont(render::FontFace::Bold);
    // The height is one and a half times the font size: 60 for a font of 40, 90 for a font of 60.
    label.setSize(width, fontSize + fontSize / 2);
    auto* candy = object.addComponent<CandyLabel>();
    candy->setLabel(&label);
    auto* countdown = object.addComponent<BackwardTimer>();
    // The timer is given the CandyLabel wrapper, so setLabel must have tied that to the real label
    // for the time to show.
    countdown->timerLabel = candy;
    return *countdown;
}

// Places a framed button with its caption in the right column. `text` is the untranslated key:
// labelText keeps it as it is, with translateLabel set, while the label gets the translated words
// at once.
CandyButton& addDoButton(engine::GameObject& parent, const char* text, render::Color face) {
    engine::GameObject& object = placeObject("DoItButton", parent, kRightX, kDoY);
    ui::Sprite& picture =
        widget_style::addFrame(object, sprite_names::kButtonFrame, kButtonWidth, kButtonHeight, face, kTextDepth + 1);
    object.addComponent<ui::Button>();
    auto* button = object.addComponent<CandyButton>();
    button->labelText = text;
    button->translateLabel = true;
    button->background = &picture;
    ui::Label& label = addLabel(placeObject("Label", object, 0.0f, 0.0f), Translation::_(text), 46,
                                render::Color::white(), kTextDepth + 2);
    label.setFont(render::FontFace::Bold);
    // Leaves 15 units free on each side of the caption: 210 by 80 inside a face of 240 by 110.
    label.setSize(kButtonWidth - 30, kButtonHeight - 30);
    button->label = &label;
    return *button;
}

// Expects a row component already attached to its object and fills in its Refs. A widget left
// unassigned here is skipped by the null tests in DailyRowBase, so a forgotten line shows up as a
// missing part and not as a crash.
void buildDailyRow(DailyRowBase& row, render::Color background, const char* doText, render::Color doFace) {
    engine::GameObject& root = row.gameObject();
    row.node = root.addComponent<PanelFade>();
    addBlock(root, kRowWidth, kRowHeight, background, kRowDepth);
    MergeItemPrizeViewer& asked = MergeItemPrizeViewer::create(root, kAskedX, 0.0f);
    asked.transform().setLocalScale({kAskedScale, kAskedScale, 1.0f});
    row.requirementViewer = &asked;
    ui::Label& title = addLabel(placeObject("TaskTitle", root, kLeftX, kTitleY), "", 46, kInk, kTextDepth);
    title.setFont(render::FontFace::Bold);
    title.setSize(kTitleWidth, 66);
    row.taskTitle = &title;

    engine::GameObject& bar = placeObject("ProgressBar", root, kLeftX, kBarY);
    // Track, fill and count take rising depths, kTextDepth to kTextDepth + 2, to stack in that
    // order. The fill has the full size of the track, so a value of 1 covers it.
    addBlock(bar, kBarWidth, kBarHeight, kTrack, kTextDepth);
    ui::Sprite& fill = addBlock(placeObject("Fill", bar, 0.0f, 0.0f), kBarWidth, kBarHeight, kFill, kTextDepth + 1);
    auto* progress = bar.addComponent<ui::ProgressBar>();
    // The bar drives the fill sprite; the track is a plain block that it knows nothing about.
    progress->setForeground(&fill);
    row.progressBar = progress;
    ui::Label& count = addLabel(placeObject("Progress", bar, 0.0f, 0.0f), "", 36, kInk, kTextDepth + 2);
    count.setFont(render::FontFace::Bold);
    count.setSize(kBarWidth - 20, kBarHeight - 6);
    row.progressLabel = &count;

    // Both viewers start at the same point, and the layout made after the loop gets them with the
    // spacing to set them apart. It has to come after the loop because it takes the filled list.
    for (int i = 0; i < 2; ++i) {
        MergeItemPrizeViewer& viewer = MergeItemPrizeViewer::create(root, kLeftX, kPrizesY);
        viewer.transform().setLocalScale({kPrizeScale, kPrizeScale, 1.0f});
        row.prizeViewers.emplace_back(&viewer);
    }
    row.prizesLayout = &TaskPopUpOneRow::addPrizesLayout(root, row.prizeViewers, kLeftX, kPrizesY, kPrizeSpacing);

    row.taskTimer = &addCountdown(root, kRightX, kTimerY, kButtonWidth + 40, 40);
    row.doItButton = &addDoButton(root, doText, doFace);
    // The done mark sits exactly where the Do button is, so the two must not show together;
    // prepareToRemove turns one on and the other off.
    engine::GameObject& done = placeObject("DoneMark", root, kRightX, kDoY);
    ui::Label& doneText = addLabel(done, Translation::_("Done"), 50, kDone, kTextDepth + 2);
    doneText.setFont(render::FontFace::Bold);
    doneText.setSize(kButtonWidth, 70);
    done.setActive(false);
    row.doneMark = &done;
    // Centred 30 units in from two edges of the row, the 40 unit block keeps a 10 unit margin to
    // each.
    engine::GameObject& pin =
        placeObject("CanFinishTaskPin", root, kRowWidth / 2.0f - 30.0f, kRowHeight / 2.0f - 30.0f);
    addBlock(pin, 40, 40, kDone, kTextDepth);
    // Hidden until showTask decides from canFinish.
    pin.setActive(false);
    row.canFinishTaskPin = &pin;
}

void buildDailyTaskRow(engine::TemplateInstance& instance) {
    instance.root->addComponent<ui::Panel>();
    buildDailyRow(*instance.root->addComponent<DailyTaskOneRow>(), kDailyRow, "Do", widget_style::kBlueButton);
}

// Differs from the delivery row in component type, background, caption and button colour; the
// layout is the same.
void buildDailyTimerTaskRow(engine::TemplateInstance& instance) {
    instance.root->addComponent<ui::Panel>();
    buildDailyRow(*instance.root->addComponent<DailyTimerTaskOneRow>(), kTimerRow, "Collect",
                  widget_style::kGreenButton);
}

// This row has no task, so it skips buildDailyRow and gets no button, bar or prizes. The caption
// and the timer sit 45 units either side of the centre.
void buildCountdownRow(engine::TemplateInstance& instance) {
    engine::GameObject& root = *instance.root;
    root.addComponent<ui::Panel>();
    auto* row = root.addComponent<DailyTaskCountdownRow>();
    addBlock(root, kRowWidth, kRowHeight, kDailyRow, kRowDepth);
    ui::Label& text =
        addLabel(placeObject("Text", root, 0.0f, 45.0f), Translation::_("New daily tasks in"), 48, kInk, kTextDepth);
    text.setFont(render::FontFace::Bold);
    text.setSize(kRowWidth - 80, 70);
    row->taskTimer = &addCountdown(root, 0.0f, -45.0f, kRowWidth - 80, 60);
}

}  // namespace

// Only the builder functions are handed over here; no row is built by this call. Each builder has
// to match the component that users of its template name look for, such as DailyTaskCountdownRow
// for the timer row.
void DailyRows::registerTemplates(engine::ObjectTemplates& templates) {
    templates.registerTemplate(kDailyTaskTemplate, buildDailyTaskRow);
    templates.registerTemplate(kDailyTimerTaskTemplate, buildDailyTimerTaskRow);
    templates.registerTemplate(kDailyTaskTimerTemplate, buildCountdownRow);
}

}  // namespace bw
