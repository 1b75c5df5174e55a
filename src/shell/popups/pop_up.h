#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "core/callbacks/signals.h"
#include "platform/engine/ref.h"
#include "shell/scenes/i_scene_layer.h"

namespace bw {

class BlackOverlay;
class GameScene;
class IPopUpTheme;
class ITopPanelPrizeDestinations;
class PopUpBackground;
class PopUpHolder;

// A modal window: a packaged scene of its own, loaded additively over a game scene by its name, whose root
// object carries a component derived from PopUp. One open can be pending at a time: from the request until
// the pop-up's root object is created, other requests are dropped, and their openers hear of it as of a failed
// load (none, a frame later). Once created (the open check),
// the pop-up takes the next drawing depth, registers with its parent scene (holding the scene's in-game
// routes while open), is handed to the opener and appears. Clicks on the dimming layer count once the frame
// is fully visible and more than a second has passed. A pop-up dies with its parent scene at the latest.
class PopUp : public ISceneLayer {
public:
    // Receives the created pop-up; none when its scene could not be loaded.
    template <typename T>
    using Callback = std::function<void(T* popUp)>;

    // Seconds after opening during which clicks on the dimming layer are refused.
    static constexpr float IGNORE_BLACK_OVERLAY = 1.0f;

    ~PopUp() override;

    // Loads the pop-up scene `name` over `parent`. A load that fails, or after which no pop-up of class T was
    // placed, ends the pending open and calls `callback` with none. An open dropped because another is
    // pending, or a pop-up refused on invalid time, also calls `callback` with none (logged, a frame later,
    // never inside this call), so that a flow waiting on the pop-up goes on.
    template <std::derived_from<PopUp> T>
    static void openPopUp(GameScene* parent, const std::string& name, Callback<T> callback) {
        openPopUpOfType(parent, name, typeid(T), forwardTo(std::move(callback)));
    }
    // Claims the pending open for a pop-up of exactly class T; false when an open is pending already.
    template <std::derived_from<PopUp> T>
    static bool planPopUpOpen(GameScene* parent, Callback<T> callback) {
        return planPopUpOpenOfType(parent, typeid(T), forwardTo(std::move(callback))).has_value();
    }

    // Whether an open is pending: a new open now would be dropped.
    static bool isOpenPending();

    // How many open pop-ups let the scene behind them be replaced by a still snapshot; never below 0.
    static std::int32_t PopUpsWithSnapshotsNumber();
    static void setPopUpsWithSnapshotsNumber(std::int32_t number);

    // Raised when a close request is accepted, before the frame leaves.
    virtual SignalVoid& signalOnClose() { return signalOnClose_; }
    // Close requests wait until clicks are accepted.
    virtual bool preventQuickClose() const { return false; }
    // False refuses a close request.
    virtual bool tryToClose() { return true; }
    // Asks the board's top panel to stay above this pop-up while it is open.
    virtual bool needsTopPanel() const { return false; }
    // The frame is fully visible and more than IGNORE_BLACK_OVERLAY seconds of game time passed since opening.
    virtual bool canAcceptClicks() const;
    // Once, when the frame has finished appearing.
    virtual void onPopUpFullyVisible() {}
    // False keeps the parent scene's signalOnPopUpOpened quiet for this pop-up.
    virtual bool notifySceneWhenOpened() const { return true; }
    // True refuses to open while server time is not valid.
    virtual bool doNotStartOnInvalidTime() const { return false; }
    virtual bool isSnapshotsAllowed() const { return true; }

    // Raised when the frame has left, just before the object is destroyed.
    SignalVoid& signalOnHide() { return signalOnHide_; }

    // Cleared when the pop-up's object is destroyed.
    GameScene* parentScene() const;
    bool hideStarted() const { return hideStarted_; }
    bool fullyVisible() const { return fullyVisible_; }
    // Game time (seconds) when the open check placed the pop-up.
    float openTime() const { return openTime_; }
    bool isSnapshotCreated() const { return isSnapshotCreated_; }
    ITopPanelPrizeDestinations* topPanel() const { return topPanel_; }
    void setTopPanel(ITopPanelPrizeDestinations* topPanel) { topPanel_ = topPanel; }

    // The background's title, when there is a background with a title label.
    void setTitle(std::string_view title);
    // The user's close request (close button, dimming layer, the screen's own close actions): ignored while a
    // quick close is prevented and clicks are not accepted yet, once closing has begun, or when tryToClose
    // refuses; otherwise raises signalOnClose and hides.
    void hideInitiated();
    // Closes without the close rules; only the first call does anything.
    void hide();
    void applyTheme(const IPopUpTheme& theme);
    void increasePopUpsWithSnapshotsNumber();
    void decreasePopUpsWithSnapshotsNumber();
    bool canSupportSnapshot() const;

    // Parts set in the pop-up's template; each may be missing.
    engine::Ref<PopUpBackground> popUpBackground;
    engine::Ref<BlackOverlay> blackOverlay;
    engine::Ref<PopUpHolder> popUpHolder;
    bool hideOnBlackOverlayClick = true;

protected:
    PopUp() = default;

    // The open check; a failure inside it is logged with the pop-up's name and the pop-up stays as far as it
    // got. Pop-ups fill themselves in their opener's callback.
    void awake() final;
    // A pop-up destroyed while still registered (without hide) lets go of its scene's routes. Overrides call
    // it.
    void onDestroy() override;

private:
    using PopUpCallback = std::function<void(PopUp* popUp)>;

    template <typename T>
    static PopUpCallback forwardTo(Callback<T> callback) {
        if (!callback) return nullptr;
        // The type was checked to be exactly T before a pop-up is passed on.
        return [callback = std::move(callback)](PopUp* popUp) { callback(static_cast<T*>(popUp)); };
    }

    static void openPopUpOfType(GameScene* parent, const std::string& name, std::type_index type,
                                PopUpCallback callback);
    static std::optional<std::uint64_t> planPopUpOpenOfType(GameScene* parent, std::type_index type,
                                                            PopUpCallback callback);

    void onCreated();
    void takePlace();
    void startContent();
    void endHide();

    engine::Ref<GameScene> parentScene_;
    bool registered_ = false;
    bool hideStarted_ = false;
    bool isSnapshotCreated_ = false;
    bool fullyVisible_ = false;
    float openTime_ = 0.0f;
    ITopPanelPrizeDestinations* topPanel_ = nullptr;
    SignalVoid signalOnClose_;
    SignalVoid signalOnHide_;
};

}  // namespace bw
