#pragma once

#include "core/callbacks/callback_types.h"
#include "core/utils/vector2.h"
#include "game/story/dialogs/ser_dialog.h"
#include "game/story/dialogues/dialog_map_seams.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "shell/widgets/signal.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace bw {

class DialogPhraseTyper;
class MDialogHero;
class UTweenManager;
class UTweenable;
namespace ui {
class Button;
class Label;
class Panel;
class Sprite;
}  // namespace ui

// The new-task icon of a phrase that announces a story task.
class MapNewTask : public engine::Component {
public:
    engine::Ref<ui::Sprite> taskIcon;
    engine::Ref<ui::Label> taskTitle;
    engine::Ref<UTweenable> node;
    engine::Ref<UTweenManager> tween;

    void setTaskInfo(const SerTask& task, const std::string& iconSprite);
    void setTaskIcon(const std::string& picture);
    void setTaskTitle(const std::string& text);
    // Fades in over 0.3 s.
    void show();
    // Fades out over 0.3 s, then goes.
    void hide();
};

// A story dialogue over the town map: bars close in, the text panel slides up, the speaker stands bright and
// full size, the listener smaller and dimmed, a background may stand behind them, each phrase is typed, and the
// phrases' character steps run on the map. One dialogue at a time.
class MainDialogViewer : public engine::Component {
public:
    static constexpr float BACKGROUND_BLACKOUT_TIME = 0.3f;
    static constexpr float BACKGROUND_APPEAR_TIME = 0.3f;
    // From the opening to the first phrase, and from the closing to the end callback.
    static constexpr float kFirstPhraseDelay = 2.0f;
    static constexpr float kClosingTime = 0.6f;

    // A portrait slot.
    struct Hero {
        engine::Ref<UTweenable> spriteNode;
        engine::Ref<UTweenable> nameNode;
        engine::Ref<ui::Label> nameLabel;
        engine::Ref<ui::Sprite> sprite;
        bool isVisible = false;
    };

    struct NextScreenInfo {
        const SerDialogPhrase* mainPhrase = nullptr;
        const SerDialogPhrase* secondaryPhrase = nullptr;
        HeroPosition activeHeroPosition = HeroPosition::Left;
        const SerDialogPhrase* getPhraseInPosition(HeroPosition position) const {
            return position == activeHeroPosition ? mainPhrase : secondaryPhrase;
        }
    };

    // Parts set by the layout.
    engine::Ref<UTweenManager> tween;
    engine::Ref<ui::Panel> panel;
    engine::Ref<UTweenable> topBorder;
    engine::Ref<UTweenable> bottomBorder;
    engine::Ref<UTweenable> dialogBackgroundNode;
    engine::Ref<engine::GameObject> heroBackgroundHolder;
    engine::Ref<ui::Sprite> heroBackgroundSpite;
    engine::Ref<UTweenable> heroBackgroundNode;
    // Clips the half-screen background to its half; drawn at the viewer panel's depth.
    engine::Ref<ui::Panel> heroBackgroundClip;
    engine::Ref<engine::GameObject> heroBackgroundHolderFullScreen;
    engine::Ref<UTweenable> heroBackgroundNodeFullScreen;
    engine::Ref<ui::Sprite> heroBackgroundSpriteFullScreen;
    Hero leftHero;
    Hero rightHero;
    engine::Ref<DialogPhraseTyper> textViewer;
    engine::Ref<ui::Button> buttonDialogBackground;
    engine::Ref<ui::Button> buttonClickEater;
    engine::Ref<engine::GameObject> clickEater;
    engine::Ref<ui::Button> buttonSkip;
    engine::Ref<engine::GameObject> taskIconPlace;
    Vector2 dialogShownPosition;
    Vector2 dialogHiddenPosition;
    float heroBackHideDist = 581.0f;
    float heroMainBackDist = 0.0f;
    // Sounds of a new speaker (at most once per 250 ms) and of a new-task icon; none: silent.
    std::function<void()> soundPhraseChange;
    std::function<void()> soundNewTask;
    // The town's map; none without one (no characters act or turn).
    IDialogMap* worldRenderer = nullptr;
    // Reports a skipped dialogue with the phrase it was skipped on (the analytics' logSkipDialog).
    static std::function<void(const SerDialogPhrase&)>& skipLogger();

    Signal<bool> signalOnDialogStarted;
    Signal<bool> signalOnDialogFinished;

    // Shows the dialogue; the callback gets true once it has closed, false at once while another one runs.
    void startDialog(const SerDialog& dialog, CallbackSuccess callback);
    // The task-script player's entry: the dialogue with the characters and handlers of `map`, which the viewer
    // uses until the dialogue has closed. Refused like startDialog while another one runs.
    void showDialog(const SerDialog& dialog, IDialogMap& map, CallbackSuccess callback);
    void skipPhrase();
    void setDepth(int depth);
    static bool isBackgroundsSupported() { return true; }

    void onSkipClick();
    void onSkipWholeDialogClick();

    bool isRunning() const { return activeDialog_.has_value(); }
    const SerDialogPhrase* currentPhraseShown() const { return currentPhrase_; }
    const Hero* lastSpeaker() const { return lastHero_; }
    const std::set<std::string>& previousHeroes() const { return allPreviousHeroes_; }
    bool actionsFinished() const { return areActionsFinished_; }
    MapNewTask* taskIcon() const { return currentTaskIcon_.get(); }

    // Puts the parts in their hidden places; the layout calls it once its parts are set.
    void init();

protected:
    void start() override;

private:
    void showInitialBackground();
    void showBorder();
    void showNextPhrase();
    void showPhrase(const SerDialogPhrase& phrase, std::size_t index);
    NextScreenInfo getScreenInfo(const SerDialogPhrase& phrase, std::size_t index) const;
    void showHero(Hero& slot, const SerDialogPhrase& phrase);
    void showSecondaryHero(Hero& slot, const SerDialogPhrase& phrase);
    void animateHero(Hero& slot, float scale, float grey);
    void hideHero(Hero& slot);
    void updateBackground(const SerDialogPhrase& phrase, bool isSecondary);
    void placeBackground(const MDialogHero& hero, const SerDialogPhrase& phrase);
    void adjustBackground(DialogBackgroundType type);
    void showHeroActions(const SerDialogPhrase& phrase);
    void runNextHeroAction(std::size_t phraseIndex);
    void cancelHeroActions();
    void rotateHeroes(const SerDialogPhrase* mainPhrase, const SerDialogPhrase* secondaryPhrase);
    IDialogMapHero* mapHeroOf(const SerDialogPhrase* phrase) const;
    void rememberRotation(IDialogMapHero& hero);
    void rotateHeroesToInitialPositions();
    void hideDialog();
    void hideBackgrounds();
    void endDialog();
    // Shown while a dialogue runs, like the tap catcher.
    void showSkipButton(bool shown);
    void playPhraseChangeSound();
    // Runs `call` after `delay` unless the dialogue has closed or another one has begun meanwhile.
    void afterDelay(float delay, std::function<void()> call);

    std::optional<SerDialog> activeDialog_;
    std::size_t activePhrase_ = 0;
    const SerDialogPhrase* currentPhrase_ = nullptr;
    std::size_t currentPhraseIndex_ = 0;
    CallbackSuccess dialogCallback_;
    engine::Ref<MapNewTask> currentTaskIcon_;
    Hero* lastHero_ = nullptr;
    std::optional<NextScreenInfo> lastScreenInfo_;
    std::map<std::string, float> initialRotations_;
    std::set<std::string> currentPhraseHeroes_;
    std::set<std::string> allPreviousHeroes_;
    std::vector<SerTaskAction> currentHeroActions_;
    std::size_t currentActionNumber_ = 0;
    bool areActionsFinished_ = true;
    // Counts dialogues; a dialogue that has begun closing keeps no timers.
    unsigned session_ = 0;
    bool closing_ = false;
    // The map came with showDialog and is let go when the dialogue ends.
    bool mapLent_ = false;
    double lastPhraseSoundTime_ = -1.0;
};

}  // namespace bw
