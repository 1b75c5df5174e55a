/*
 * Builds, opens and fills the player level pop-up. registerScene ties the scene name to the
 * builder, which creates the widgets and stores them in the pop-up's fields; createPopUp opens the
 * scene by the same name and runs init, which reads ExperienceManager and fills those fields.
 * Nothing here subscribes to the manager, so the values are those of the moment of opening.
 * ExperiencePopUpRoute wraps this for callers that want to know when the pop-up has closed.
 */
#include "screens/economy/level_screens/experience_pop_up.h"

#include <fmt/format.h>

#include "core/resources/sprite_names.h"
#include "core/translation/translation.h"
#include "game/economy/levels/experience_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "screens/economy/level_screens/level_reward_viewers.h"
#include "screens/economy/level_screens/level_screen_widgets.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"

namespace bw {

namespace {

constexpr float kLevelY = 250.0f;
constexpr float kBarY = 100.0f;
constexpr float kCenterTextY = -20.0f;
// Used for both the reward row and the final level text: they take the same place, and initRewards
// shows one or the other.
constexpr float kViewersY = -240.0f;
constexpr std::size_t kViewers = 4;

// Creates the widgets with only the fixed text filled in. The frame comes first because its
// content object is the parent of the widgets that follow.
void buildExperiencePopUp(engine::GameObject& root) {
    auto* popUp = root.addComponent<ExperiencePopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Small);
    engine::GameObject& content = *frame.content;
    popUp->levelLabel = &addLevelBadge(content, 0.0f, kLevelY);
    const LevelProgressBar bar = addLevelProgressBar(content, 0.0f, kBarY);
    popUp->experienceProgressBar = bar.bar;
    popUp->progressLabel = bar.label;
    popUp->centerText = &addPopUpText(content, "CenterText", 0.0f, kCenterTextY, 740, 120);
    popUp->prizeViewers = LevelRewardViewers::buildRow(content, kViewersY, kViewers);
    for (const engine::Ref<MergeItemPrizeViewer>& viewer : popUp->prizeViewers) viewer->addInfoButton();
    popUp->finalLevelText = &addPopUpText(content, "FinalLevelText", 0.0f, kViewersY, 740, 120);
    popUp->finalLevelText->setText(Translation::_("You have reached the highest level!"));
    // This looks up a panel on the root instead of adding one.
    popUp->animationZone = root.getComponent<ui::Panel>();
}

}  // namespace

void ExperiencePopUp::createPopUp(GameScene* scene, Callback<ExperiencePopUp> callback) {
    openPopUp<ExperiencePopUp>(scene, POP_UP_NAME, [callback = std::move(callback)](ExperiencePopUp* popUp) {
        // init runs before the caller's callback, so the callback receives a pop-up that is
        // already filled. When the pop-up did not open, the callback still runs, with null.
        if (popUp) popUp->init();
        if (callback) callback(popUp);
    });
}

void ExperiencePopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(POP_UP_NAME, buildExperiencePopUp);
}

void ExperiencePopUp::init() {
    setTitle(Translation::_("Player Level"));
    initProgressBar();
    initRewards();
    initCenterText();
}

// Fills the level number, the bar and its text from one ExperienceLevelInfo, so the three agree.
// With 30 of 120 experience the bar stands at 0.25 and the text reads "30/120".
void ExperiencePopUp::initProgressBar() {
    if (!ExperienceManager::hasInstance()) return;
    const ExperienceLevelInfo info = ExperienceManager::Instance().getLevelInfo();
    if (ui::Label* label = levelLabel.get()) label->setText(std::to_string(info.currentLevel));
    // A requirement of zero or less is treated like the last level: the bar is full, the text is
    // empty and the division is not reached.
    const bool last = !info.hasNextLevel || info.nextLevelExperience <= 0;
    if (ui::ProgressBar* bar = experienceProgressBar.get()) {
        bar->setValue(last ? 1.0f
                           : static_cast<float>(info.currentLevelExperience) /
                                 static_cast<float>(info.nextLevelExperience));
    }
    if (ui::Label* label = progressLabel.get()) {
        label->setText(last ? std::string()
                            : fmt::format("{}/{}", info.currentLevelExperience, info.nextLevelExperience));
    }
}

void ExperiencePopUp::initRewards() {
    if (!ExperienceManager::hasInstance()) return;
    const ExperienceManager& manager = ExperienceManager::Instance();
    const bool hasNext = manager.getLevelInfo().hasNextLevel;
    // When there is no next level this hides the viewers, and the line below turns on the final
    // level text in their place.
    LevelRewardViewers::initMergeItemViewer(prizeViewers, manager.getRewardForCurrentLevel(), hasNext);
    if (ui::Label* text = finalLevelText.get()) text->gameObject().setActive(!hasNext);
}

void ExperiencePopUp::initCenterText() {
    ui::Label* text = centerText.get();
    if (text == nullptr || !ExperienceManager::hasInstance()) return;
    // The wording follows whether the level can be raised right now, not whether a next level
    // exists.
    text->setText(Translation::_(ExperienceManager::Instance().isCanUpgradeLevel()
                                     ? "Collect more XP to level up. This level gives you:"
                                     : "Collect more XP to level up. The next level will give you:"));
}

void ExperiencePopUpRoute::startRoute(GameScene* scene, CallbackVoid callback) {
    ExperiencePopUp::createPopUp(scene, [callback = std::move(callback)](ExperiencePopUp* popUp) {
        // The two paths exclude each other: with no pop-up the callback runs here, otherwise it is
        // left to the close listener.
        if (popUp == nullptr) {
            if (callback) callback();
            return;
        }
        popUp->signalOnClose().addListener([callback] {
            if (callback) callback();
        });
    });
}

}  // namespace bw
