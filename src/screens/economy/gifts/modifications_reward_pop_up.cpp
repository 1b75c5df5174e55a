/*
 * Shows the crystals and unlocked items of a new day. The scene builder creates six item places
 * and one StateLayout variant per item count, each a centred row. init then caps the number of
 * items, selects the variant of that count and sets the icons. The OK button starts hiding, and
 * the sound waits until the pop-up is fully visible.
 */
#include "screens/economy/gifts/modifications_reward_pop_up.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/resources/sprite_names.h"
#include "core/time/numbers_format.h"
#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/sound/sound_manager.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/state_layout.h"

namespace bw {

namespace {

using Mode = ModificationsRewardPopUp::NewDayModificationsMode;

constexpr float kRewardY = 230.0f;
constexpr float kItemsY = -40.0f;
constexpr float kItemSpacing = 130.0f;
constexpr int kItemSize = 115;
constexpr float kOkY = -350.0f;
const render::Color kWhite = render::Color::fromBytes(255, 255, 255);
const render::Color kInk = render::Color::fromBytes(70, 50, 36);

// Each count's places in a centred row.
StateLayoutVariant rowOf(Mode mode, const std::vector<engine::Ref<ui::Sprite>>& places) {
    StateLayoutVariant variant;
    // The same name that stateName gives for the mode passed to setState in init, so both sides
    // have to keep using that function.
    variant.id = std::string(stateName(mode));
    // The mode's value is its item count, so ThreeItems lists the first three places. places must
    // hold at least that many, which is why the builder creates all of them first.
    const auto count = static_cast<std::size_t>(mode);
    for (std::size_t i = 0; i < count; ++i) {
        StateLayoutNode node;
        node.transform = &places[i]->gameObject();
        node.changePosition = true;
        // Offsets are centred on 0: three items stand at -130, 0 and 130, two at -65 and 65.
        node.localPosition = {(static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * kItemSpacing, kItemsY,
                              0.0f};
        variant.visibleNodes.push_back(node);
    }
    return variant;
}

void buildModificationsRewardPopUp(engine::GameObject& root) {
    auto* popUp = root.addComponent<ModificationsRewardPopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Small);
    engine::GameObject& content = *frame.content;
    engine::GameObject& reward = placeObject("Reward", content, 0.0f, kRewardY);
    addBlock(placeObject("Icon", reward, -80.0f, 0.0f), 110, 110, kWhite, 5).setSprite(sprite_names::kPanelCrystals);
    ui::Label& amount = addLabel(placeObject("Amount", reward, 60.0f, 0.0f), "", 64, kInk, 5);
    amount.setSize(220, 90);
    popUp->rewardLabel = &amount;
    engine::GameObject& items = placeObject("Items", content, 0.0f, 0.0f);
    for (std::size_t i = 0; i < ModificationsRewardPopUp::MAX_ITEMS; ++i) {
        // All places start at x = 0; the chosen variant spreads them out.
        engine::GameObject& place = placeObject(fmt::format("Item{}", i), items, 0.0f, kItemsY);
        popUp->newDaySpritesPlaces.emplace_back(&addBlock(place, kItemSize, kItemSize, kWhite, 5));
    }
    auto* layout = items.addComponent<StateLayout>();
    for (Mode mode :
         {Mode::OneItem, Mode::TwoItems, Mode::ThreeItems, Mode::FourItems, Mode::FiveItems, Mode::SixItems}) {
        layout->variants.push_back(rowOf(mode, popUp->newDaySpritesPlaces));
    }
    // Comes after the loop so that the cache is built from the full set of variants.
    layout->rebuildCache();
    popUp->stateLayout = layout;
    popUp->okButton = &addPopUpButton(content, "OkButton", 0.0f, kOkY, "OK");
    popUp->soundNewDay = audio::clipNamed("new_day");
}

}  // namespace

std::string_view stateName(ModificationsRewardPopUp::NewDayModificationsMode mode) {
    switch (mode) {
        case Mode::OneItem:
            return "OneItem";
        case Mode::TwoItems:
            return "TwoItems";
        case Mode::ThreeItems:
            return "ThreeItems";
        case Mode::FourItems:
            return "FourItems";
        case Mode::FiveItems:
            return "FiveItems";
        case Mode::SixItems:
            return "SixItems";
    }
    // Reached only by a value outside the enum, such as a cast from 0 or 7.
    return "";
}

void ModificationsRewardPopUp::createPopUp(GameScene* parent, Params params,
                                           Callback<ModificationsRewardPopUp> callback) {
    openPopUp<ModificationsRewardPopUp>(
        parent, kScene, [params = std::move(params), callback = std::move(callback)](ModificationsRewardPopUp* popUp) {
            // The opener's callback sees the pop-up already filled, or null if there is none.
            if (popUp) popUp->init(params);
            if (callback) callback(popUp);
        });
}

void ModificationsRewardPopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kScene, buildModificationsRewardPopUp);
}

void ModificationsRewardPopUp::init(const Params& params) {
    const NewDayRewardInfo& info = params.newDayRewardInfo;
    setTitle(Translation::_("New Day!"));
    if (ui::Label* label = rewardLabel.get()) label->setText(NumbersFormat::formatLongNumber(info.rewardCrystals));
    // Items beyond the sixth are not shown: with 8 unlocked, the first six get a place. The size
    // of the places list also bounds the loop below.
    const std::size_t count = std::min({info.unlockedItems.size(), MAX_ITEMS, newDaySpritesPlaces.size()});
    // count is 1 to 6 here, so the cast always names a real mode. With no unlocked items there is
    // no mode to choose, and the layout is left as it was.
    if (StateLayout* layout = stateLayout.get(); layout && count > 0) layout->setState(static_cast<Mode>(count));
    for (std::size_t i = 0; i < count; ++i) {
        if (ui::Sprite* place = newDaySpritesPlaces[i].get()) place->setSprite(info.unlockedItems[i].icon);
    }
    if (CandyButton* button = okButton.get()) {
        // The Ref is tested on the click, so the listener does nothing once the pop-up is gone.
        button->signalOnClick().addListener([self = engine::Ref<ModificationsRewardPopUp>(this)] {
            if (self) self->onOkButtonClick();
        });
    }
}

void ModificationsRewardPopUp::onPopUpFullyVisible() {
    if (soundNewDay) SoundManager::playEffect(soundNewDay);
}

}  // namespace bw
