/*
 * Celebrates a finished story day. The registered builder creates the title, three items, three
 * prize slots and the continue button, and stores references to them in the pop-up; create() opens
 * the scene and calls init(), which starts the staggered growth, fills the slots, wires the button
 * and plays the sound. The caller's callback runs last, when the pop-up is fully set up.
 */
#include "screens/story/popups/complete_day_pop_up.h"

#include <fmt/format.h>

#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "screens/economy/rewards/merge_item_prize_viewer.h"
#include "screens/story/popups/close_as_player.h"
#include "screens/story/popups/story_tweens.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/sound/game_sounds.h"
#include "shell/sound/sound_manager.h"
#include "shell/widgets/candy_button.h"

namespace bw {

namespace {

constexpr float kTitleY = 300.0f;
constexpr float kItemsY = 90.0f;
constexpr float kItemSpacing = 230.0f;
constexpr float kPrizesY = -120.0f;
constexpr float kPrizeSpacing = 200.0f;
constexpr int kPrizeSlots = 3;
constexpr float kContinueY = -330.0f;

// The three items celebrating the day: a house, a flower and a heart of the town's art.
constexpr const char* kItemSprites[] = {"sale/interior_decorator", "sale/orchid", "sale/dog"};

// Returns the tweenable and not the sprite, since init() animates the item's scale.
UTweenable& addItem(engine::GameObject& content, const char* name, float x, const char* sprite) {
    engine::GameObject& item = placeObject(name, content, x, kItemsY);
    ui::Sprite& picture = addBlock(item, 180, 180, render::Color::white(), 3);
    picture.setSprite(sprite);
    return *item.addComponent<UTweenable>();
}

void buildCompleteDayPopUp(engine::GameObject& root) {
    auto* popUp = root.addComponent<CompleteDayPopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Small);
    engine::GameObject& content = *frame.content;
    // The manager sits on the root, and init() runs the title's and the items' growth through it.
    popUp->tween = root.addComponent<UTweenManager>();
    engine::GameObject& title = placeObject("TitleItem", content, 0.0f, kTitleY);
    ui::Label& text = addPopUpText(title, "Title", 0.0f, 0.0f, 760, 110);
    text.setFontSize(70);
    text.setFont(render::FontFace::Bold);
    text.setText(Translation::_("Day complete!"));
    popUp->titleItem = title.addComponent<UTweenable>();
    popUp->item1 = &addItem(content, "Item1", -kItemSpacing, kItemSprites[0]);
    popUp->item2 = &addItem(content, "Item2", 0.0f, kItemSprites[1]);
    popUp->item3 = &addItem(content, "Item3", kItemSpacing, kItemSprites[2]);
    for (int i = 0; i < kPrizeSlots; ++i) {
        // The middle slot has index 1, so subtracting 1 centres the row: x is -200, 0 and 200.
        // Another value of kPrizeSlots needs another offset.
        const float x = (static_cast<float>(i) - 1.0f) * kPrizeSpacing;
        engine::GameObject& slot = placeObject("Prize" + std::to_string(i), content, x, kPrizesY);
        ui::Sprite& icon = addBlock(slot, 140, 140, render::Color::white(), 3);
        ui::Label& amount = addPopUpText(slot, "Amount", 40.0f, -70.0f, 120, 60);
        amount.setFontSize(44);
        amount.setFont(render::FontFace::Bold);
        // The braces follow the field order of PrizeIcon: label first, then icon.
        popUp->prizeIcons.push_back({&amount, &icon});
    }
    popUp->continueButton = &addPopUpButton(content, "ContinueButton", 0.0f, kContinueY, "Continue");
    // The sound is held in a field and played by init(), so it can be replaced or emptied before
    // that.
    popUp->soundNewDay = [] { SoundManager::playEffect(game_sounds::clip(game_sounds::kDailyPrize)); };
}

}  // namespace

void CompleteDayPopUp::create(GameScene* parent, Params params, CallbackVoid callback) {
    openPopUp<CompleteDayPopUp>(parent, kScene,
                                [params = std::move(params), callback = std::move(callback)](CompleteDayPopUp* popUp) {
                                    // When the pop-up did not open, the callback is dropped too,
                                    // so a caller cannot count on it running.
                                    if (!popUp) return;
                                    popUp->init(params);
                                    if (callback) callback();
                                });
}

void CompleteDayPopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kScene, buildCompleteDayPopUp);
}

void CompleteDayPopUp::init(const Params& params) {
    UTweenManager* manager = tween.get();
    // The growth overlaps slightly: the title runs from 0.1 to 1.5 s, the first item from 1.4 to
    // 2.1 s, the second to 2.8 s and the third to 3.5 s. growIn() sets each scale to 0 right away,
    // so the later items stay invisible until their turn.
    growIn(manager, titleItem.get(), 0.1f, 1.4f);
    growIn(manager, item1.get(), 1.4f, 0.7f);
    growIn(manager, item2.get(), 2.1f, 0.7f);
    growIn(manager, item3.get(), 2.8f, 0.7f);
    for (std::size_t i = 0; i < prizeIcons.size(); ++i) {
        const PrizeIcon& slot = prizeIcons[i];
        // With two prizes, slots 0 and 1 show and slot 2 hides. Prizes beyond the number of slots
        // get no picture here.
        const bool shown = i < params.prizeItems.size();
        if (slot.icon) slot.icon->gameObject().setActive(shown);
        if (slot.label) slot.label->gameObject().setActive(shown);
        // Must come before the lookup below, because prizeItems has no entry for a hidden slot.
        if (!shown) continue;
        const MergeItemQuantity& prize = params.prizeItems[i];
        if (slot.icon) slot.icon->setSprite(MergeItemPrizeViewer::pictureOf(prize.mergeItemSerializationId));
        if (slot.label) slot.label->setText(fmt::format("x{0}", prize.amount));
    }
    if (GGButton* button = continueButton.get()) {
        // The listener holds an engine reference and checks it on the click, so it does nothing
        // once the pop-up is gone.
        button->signalOnClick().addListener([self = engine::Ref<CompleteDayPopUp>(this)] {
            if (CompleteDayPopUp* popUp = self.get()) closeAsPlayer(*popUp);
        });
    }
    if (soundNewDay) soundNewDay();
}

}  // namespace bw
