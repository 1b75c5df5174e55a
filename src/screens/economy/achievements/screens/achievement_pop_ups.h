#pragma once

#include <string>
#include <vector>

#include "core/callbacks/callback_types.h"
#include "core/callbacks/signals.h"
#include "game/economy/achievements/achievement.h"
#include "platform/engine/ref.h"
#include "shell/popups/pop_up.h"
#include "shell/routes/route.h"

namespace bw {

namespace engine {
class GameObject;
class SceneManager;
}  // namespace engine

namespace ui {
class Label;
class Sprite;
}  // namespace ui

class GGButton;

// One row of the list: a panel, an icon and the achievement's title.
class AchievementUIElement : public engine::Component {
public:
    // The not-scored look with the title; a missing achievement is logged and shows an empty row.
    void initialize(const AchievementPtr& achievement);
    void setDataToElement(bool isScored, const std::string& achievementIcon, const std::string& contentText);

    engine::Ref<ui::Sprite> panel;
    engine::Ref<ui::Sprite> icon;
    engine::Ref<ui::Label> text;
};

// "AchievementPopUp": one row per registered achievement in registration order.
class AchievementPopUp : public PopUp {
public:
    static constexpr const char* kScene = "AchievementPopUp";

    // The close action runs when the pop-up closes (also when it cannot open).
    static void createPopUp(GameScene* parent, CallbackVoid onClose);
    static void registerScene(engine::SceneManager& scenes);

    void init();
    const std::vector<engine::Ref<AchievementUIElement>>& rows() const { return rows_; }

    engine::Ref<engine::GameObject> listParent;

private:
    std::vector<engine::Ref<AchievementUIElement>> rows_;
};

// "WinAchievementsPopUp": the icon of the achievement just achieved and a see-all button.
class WinAchievementPopUp : public PopUp {
public:
    static constexpr const char* kScene = "WinAchievementsPopUp";

    static void createPopUp(GameScene* parent, const std::string& achievementName,
                            Callback<WinAchievementPopUp> callback);
    static void registerScene(engine::SceneManager& scenes);

    void init(const std::string& achievementName);
    SignalVoid& signalOnShowAll() { return signalOnShowAll_; }

    engine::Ref<ui::Sprite> image;
    engine::Ref<GGButton> seeAllButton;

private:
    SignalVoid signalOnShowAll_;
};

// The achievements' screen flow.
class AchievementRoute {
public:
    // The launch step: the achieved pop-up for the last achieved one, then the list when its level came.
    static void miniRoute(GameScene* scene, MiniRouteParams& args, CallbackVoid callback);
    // Opens the list; the callback runs when it closes.
    static void showPopUp(GameScene* scene, CallbackVoid callback);
    // From level 25 on: a first check sets a target 50..99 levels on; reaching it opens the list and sets the next.
    static void tryToShowAchievementPopUp(GameScene* scene, CallbackVoid callback);
    static constexpr const char* kPopUpLevelKey = "achievementPopUpLevel";
};

class WinAchievementsRoute {
public:
    static void showPopUp(GameScene* scene, const std::string& name, CallbackVoid callback, CallbackVoid showAll);
};

}  // namespace bw
