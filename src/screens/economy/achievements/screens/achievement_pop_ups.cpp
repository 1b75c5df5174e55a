/*
 * Builds the two achievement pop-ups and steers the route between them. The route first asks the
 * manager for an achieved entry and shows its pop-up; closing that leads to the level check for
 * the list, while its see-all button opens the list directly. The caller's callback is handed
 * along this chain and runs when the chain ends, whichever branch was taken. Scene builders create
 * the widgets and store references to them, which the init methods then fill with content.
 */
#include "screens/economy/achievements/screens/achievement_pop_ups.h"

#include <memory>
#include <utility>

#include "core/storage/key_value.h"
#include "core/translation/translation.h"
#include "game/economy/achievements/achievement_icons.h"
#include "game/economy/levels/level_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "screens/economy/achievements/achievements_manager.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/routes/mini_route_params.h"
#include "shell/scenes/game_scene.h"
#include "shell/widgets/candy_button.h"

namespace bw {

namespace {

constexpr float kFirstRowY = 530.0f;
// Rows are 136 high, so a step of 145 leaves a gap of 9. The nine rows run from y 530 down to 530
// - 8 * 145 = -630.
constexpr float kRowStep = 145.0f;
constexpr int kRowWidth = 900;
constexpr int kRowHeight = 136;
constexpr int kIconSize = 110;
constexpr float kIconX = -370.0f;
constexpr float kTextX = 70.0f;
constexpr int kTextWidth = 700;
constexpr std::int32_t kListFromLevel = 25;
constexpr std::int32_t kMinLevelsToList = 50;
constexpr std::int32_t kMaxLevelsToList = 99;
constexpr render::Color kActiveInk = render::Color::fromBytes(70, 50, 36);
constexpr render::Color kInactiveInk = render::Color::fromBytes(140, 124, 110);
constexpr render::Color kWhite = render::Color::fromBytes(255, 255, 255);

void buildRow(AchievementUIElement& row) {
    engine::GameObject& object = row.gameObject();
    row.panel = &addBlock(object, kRowWidth, kRowHeight, kWhite, 4);
    row.icon = &addBlock(placeObject("Icon", object, kIconX, 0.0f), kIconSize, kIconSize, kWhite, 5);
    ui::Label& text = addLabel(placeObject("Text", object, kTextX, 0.0f), "", 44, kActiveInk, 5);
    text.setSize(kTextWidth, kRowHeight - 20);
    row.text = &text;
}

void buildAchievementPopUp(engine::GameObject& root) {
    auto* popUp = root.addComponent<AchievementPopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Big);
    // The rows are placed under this object; init adds none if the reference is empty.
    popUp->listParent = &placeObject("List", *frame.content, 0.0f, 0.0f);
}

void buildWinAchievementPopUp(engine::GameObject& root) {
    auto* popUp = root.addComponent<WinAchievementPopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Small);
    popUp->image = &addBlock(placeObject("Image", *frame.content, 0.0f, 90.0f), 360, 360, kWhite, 5);
    popUp->seeAllButton = &addPopUpButton(*frame.content, "SeeAll", 0.0f, -300.0f, "See all");
}

std::int32_t newTargetLevel(std::int32_t level) {
    const std::int32_t target =
        level + engine::Engine::current().random().range(kMinLevelsToList, kMaxLevelsToList + 1);
    // Stored at once, so the next check compares with the same target instead of drawing another.
    KeyValue::writeInt(AchievementRoute::kPopUpLevelKey, target);
    return target;
}

}  // namespace

void AchievementUIElement::initialize(const AchievementPtr& achievement) {
    if (!achievement) {
        engine::Log::error("Achievement is null");
        // Empty texts still go through the normal path, so the row gets its inactive panel and
        // question mark.
        setDataToElement(false, "", "");
        return;
    }
    // The row is always shown as not scored, so the icon passed here is not displayed; the title
    // is, in the inactive ink.
    setDataToElement(false, achievement_icons::icon(achievement->getIconName()), achievement->getTitle());
}

void AchievementUIElement::setDataToElement(bool isScored, const std::string& achievementIcon,
                                            const std::string& contentText) {
    // Each widget is checked on its own, so a row with only some of them set still shows those.
    if (ui::Sprite* background = panel.get())
        background->setSprite(isScored ? achievement_icons::kPanelActive : achievement_icons::kPanelInactive);
    if (ui::Sprite* picture = icon.get())
        picture->setSprite(isScored ? std::string_view(achievementIcon) : achievement_icons::kQuestionMark);
    if (ui::Label* label = text.get()) {
        label->setColor(isScored ? kActiveInk : kInactiveInk);
        label->setText(contentText);
    }
}

void AchievementPopUp::createPopUp(GameScene* parent, CallbackVoid onClose) {
    // The close and hide listeners share one callback through this pointer. Whichever fires first
    // takes it out and runs it; the other then finds it empty, so the route does not continue
    // twice.
    auto shared = std::make_shared<CallbackVoid>(std::move(onClose));
    openPopUp<AchievementPopUp>(parent, kScene, [shared](AchievementPopUp* popUp) {
        if (!popUp) {
            // No pop-up means no close signal will come, so the callback runs here to keep the
            // caller's flow moving.
            if (CallbackVoid close = std::exchange(*shared, nullptr)) close();
            return;
        }
        popUp->init();
        const auto end = [shared] {
            if (CallbackVoid close = std::exchange(*shared, nullptr)) close();
        };
        popUp->signalOnClose().addListener(end);
        popUp->signalOnHide().addListener(end);
    });
}

void AchievementPopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kScene, buildAchievementPopUp);
}

void AchievementPopUp::init() {
    setTitle(Translation::_("Achievements"));
    engine::GameObject* parent = listParent.get();
    if (!parent) return;
    float y = kFirstRowY;
    for (const AchievementPtr& achievement : AchievementsManager::Instance().registry().all()) {
        engine::GameObject& object = placeObject("Row", *parent, 0.0f, y);
        auto* row = object.addComponent<AchievementUIElement>();
        // Must come before initialize, which skips widgets whose references are not set yet and
        // would leave the row blank.
        buildRow(*row);
        row->initialize(achievement);
        // Rows are appended without clearing, so a second init on the same pop-up would add a
        // second set.
        rows_.emplace_back(row);
        y -= kRowStep;
    }
}

void WinAchievementPopUp::createPopUp(GameScene* parent, const std::string& achievementName,
                                      Callback<WinAchievementPopUp> callback) {
    openPopUp<WinAchievementPopUp>(parent, kScene,
                                   [achievementName, callback = std::move(callback)](WinAchievementPopUp* popUp) {
                                       // The content is set before the callback sees the pop-up;
                                       // if opening failed, the callback still runs and receives
                                       // null.
                                       if (popUp) popUp->init(achievementName);
                                       if (callback) callback(popUp);
                                   });
}

void WinAchievementPopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kScene, buildWinAchievementPopUp);
}

void WinAchievementPopUp::init(const std::string& achievementName) {
    setTitle(Translation::_("Achievement"));
    if (ui::Sprite* picture = image.get()) picture->setSprite(achievement_icons::icon(achievementName));
    // The click listener holds a reference it can test, so a click does not use a pop-up that is
    // already gone.
    const engine::Ref<WinAchievementPopUp> self(this);
    if (GGButton* button = seeAllButton.get()) {
        button->signalOnClick().addListener([self] {
            if (self) self->signalOnShowAll_.invoke();
        });
    }
}

void AchievementRoute::miniRoute(GameScene* scene, MiniRouteParams& /*args*/, CallbackVoid callback) {
    if (!AchievementsManager::isFeatureEnabled()) {
        if (callback) callback();
        return;
    }
    // Several achievements may qualify at once, but only one pop-up is shown, for the entry the
    // manager returns.
    const AchievementPtr achieved = AchievementsManager::Instance().scoreUpAchievements();
    if (!achieved) {
        tryToShowAchievementPopUp(scene, std::move(callback));
        return;
    }
    // Closing and see-all each need the same callback, and it can be moved into only one of them
    // up front. Sharing it lets the path that is taken move it out.
    auto shared = std::make_shared<CallbackVoid>(std::move(callback));
    const engine::Ref<GameScene> held(scene);
    WinAchievementsRoute::showPopUp(
        scene, achieved->getIconName(), [held, shared] { tryToShowAchievementPopUp(held.get(), std::move(*shared)); },
        [held, shared] { showPopUp(held.get(), std::move(*shared)); });
}

void AchievementRoute::showPopUp(GameScene* scene, CallbackVoid callback) {
    AchievementPopUp::createPopUp(scene, std::move(callback));
}

void AchievementRoute::tryToShowAchievementPopUp(GameScene* scene, CallbackVoid callback) {
    const std::int32_t level = LevelManager::Instance().currentLevel();
    // Below level 25 no target is drawn or stored, and the route goes straight on.
    if (level < kListFromLevel) {
        if (callback) callback();
        return;
    }
    std::int32_t target = KeyValue::readInt(kPopUpLevelKey, 0);
    // Zero means no target yet. The new one is at least 50 levels ahead, so this first check
    // cannot open the list.
    if (target == 0) target = newTargetLevel(level);
    if (level >= target) {
        // The next target is stored before the list opens. With target 90 reached at level 90, the
        // new one lies between 140 and 189, so the next check at level 91 stays quiet.
        newTargetLevel(level);
        showPopUp(scene, std::move(callback));
        return;
    }
    if (callback) callback();
}

void WinAchievementsRoute::showPopUp(GameScene* scene, const std::string& name, CallbackVoid callback,
                                     CallbackVoid showAll) {
    auto onClose = std::make_shared<CallbackVoid>(std::move(callback));
    WinAchievementPopUp::createPopUp(scene, name, [onClose, showAll = std::move(showAll)](WinAchievementPopUp* popUp) {
        if (!popUp) {
            // When the pop-up cannot open, the route continues as if it had been closed.
            if (CallbackVoid close = std::exchange(*onClose, nullptr)) close();
            return;
        }
        // Only the close signal is listened to here, unlike the list pop-up, so hiding after
        // see-all does not continue the route by itself.
        popUp->signalOnClose().addListener([onClose] {
            if (CallbackVoid close = std::exchange(*onClose, nullptr)) close();
        });
        const engine::Ref<WinAchievementPopUp> held(popUp);
        popUp->signalOnShowAll().addListener([onClose, showAll, held] {
            // The list takes the route on; this pop-up hides without a close.
            *onClose = nullptr;
            if (showAll) showAll();
            // Looked up again because showAll has run in between and the pop-up may no longer
            // exist.
            if (WinAchievementPopUp* shown = held.get()) shown->hide();
        });
    });
}

}  // namespace bw
