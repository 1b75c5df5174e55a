/*
 * Declares the new day pop-up and the data it shows: createPopUp passes Params on to init, which
 * fills the widgets that the scene builder linked into the public fields.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/engine/ref.h"
#include "shell/popups/pop_up.h"

namespace bw {

namespace engine {
class SceneManager;
}

namespace ui {
class Label;
class Sprite;
}  // namespace ui

class CandyButton;
class StateLayout;

struct NewDayUnlockedItem {
    std::string icon;
};

struct NewDayRewardInfo {
    std::int32_t rewardCrystals = 0;
    std::vector<NewDayUnlockedItem> unlockedItems;
};

// Announces a new day: its crystals and up to six newly unlocked items. Its opener grants them.
class ModificationsRewardPopUp : public PopUp {
public:
    static constexpr const char* kScene = "ModificationsRewardPopUp";
    static constexpr std::size_t MAX_ITEMS = 6;

    // Each value equals its number of items, so a count from 1 to 6 casts straight to a mode. No
    // mode stands for 0 items.
    enum class NewDayModificationsMode : std::int32_t {
        OneItem = 1,
        TwoItems = 2,
        ThreeItems = 3,
        FourItems = 4,
        FiveItems = 5,
        SixItems = 6,
    };

    struct Params {
        NewDayRewardInfo newDayRewardInfo;
    };

    static void createPopUp(GameScene* parent, Params params, Callback<ModificationsRewardPopUp> callback);
    static void registerScene(engine::SceneManager& scenes);

    void init(const Params& params);
    void onPopUpFullyVisible() override;
    void onOkButtonClick() { hideInitiated(); }

    engine::Ref<CandyButton> okButton;
    engine::Ref<ui::Label> rewardLabel;
    // Holds MAX_ITEMS places in row order once the scene is built; place i shows unlocked item i.
    std::vector<engine::Ref<ui::Sprite>> newDaySpritesPlaces;
    engine::Ref<StateLayout> stateLayout;
    audio::AudioClipPtr soundNewDay;
};

std::string_view stateName(ModificationsRewardPopUp::NewDayModificationsMode mode);

}  // namespace bw
