#pragma once

#include "core/callbacks/callback_types.h"
#include "platform/engine/ref.h"
#include "record/api/endpoint_records.h"
#include "shell/popups/pop_up.h"

#include <optional>

namespace bw {

namespace ui {
class Label;
}

class CandyButton;

// The profile conflict: the current and the previous profile side by side, each with its level, coins and
// crystals and a load button. Loading one hides the pop-up (without its close signal) and hands the summary
// on; the player closing it reaches the close callback. A side the answer has no summary for stays hidden.
class MergeProfilesPopUp : public PopUp {
public:
    static constexpr const char* kScene = "MergeProfilesPopUp";

    // One side of the pop-up.
    struct ProfileView {
        engine::Ref<engine::GameObject> root;
        engine::Ref<ui::Label> level;
        engine::Ref<ui::Label> coins;
        engine::Ref<ui::Label> crystals;
        engine::Ref<CandyButton> loadButton;
    };

    // Opens the pop-up over `parent` and fills it. A pop-up that cannot be opened counts as closed at once.
    static void createPopUp(GameScene* parent, const MergeProfileResult& result,
                            GenericCallback<MergeProfileDiff> onLoad, CallbackVoid onClosed,
                            Callback<MergeProfilesPopUp> callback = nullptr);

    void Init(const MergeProfileResult& result, GenericCallback<MergeProfileDiff> onLoad, CallbackVoid onClosed);
    // Does nothing once closing has begun or when that side has no summary.
    void loadCurrent() { load(current_); }
    void loadPrevious() { load(previous_); }

    ProfileView currentPlayer;
    ProfileView previousPlayer;

protected:
    void start() override;

private:
    static void show(ProfileView& view, const std::optional<MergeProfileDiff>& summary);
    void load(const std::optional<MergeProfileDiff>& summary);

    std::optional<MergeProfileDiff> current_;
    std::optional<MergeProfileDiff> previous_;
    GenericCallback<MergeProfileDiff> onLoad_;
    CallbackVoid onClosed_;
};

}  // namespace bw
