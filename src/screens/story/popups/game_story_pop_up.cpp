/*
 * Plays the story's picture slides and then closes itself. Each turn is a delayed call that
 * remembers which slide it was planned for; a tap shows the next slide at once and plans a new
 * turn, and the older one drops out when it sees that the slides have moved on. The entries of
 * introParts carry the progress: a cleared entry is a shown slide, and the first one still set is
 * next.
 */
#include "screens/story/popups/game_story_pop_up.h"

#include "core/ticker/each_second.h"
#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"
#include "screens/story/popups/close_as_player.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/tween/u_tween_action.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"
#include "shell/widgets/candy_button.h"

namespace bw {

namespace {

// The slides' pictures, left to right and top to bottom over the frame.
struct Slide {
    const char* sprite;
    float x;
    float y;
};
// The array order is the order of showing, since the builder appends the slides to introParts in
// this order.
constexpr Slide kSlides[] = {{"sale/interior_decorator", -220.0f, 250.0f},
                             {"sale/orchid", 220.0f, 250.0f},
                             {"sale/dog", -220.0f, -170.0f},
                             {"grow_up/plant_12", 220.0f, -170.0f}};
constexpr int kSlideSize = 360;
constexpr float kSkipY = -560.0f;

void buildGameStoryPopUp(engine::GameObject& root) {
    auto* popUp = root.addComponent<GameStoryPopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Big);
    engine::GameObject& content = *frame.content;
    popUp->tween = root.addComponent<UTweenManager>();
    engine::GameObject& tapArea = placeObject("IntroButton", content, 0.0f, 0.0f);
    // Alpha 0 keeps the tap area invisible while it spans 1000 x 1500 of the content.
    addBlock(tapArea, 1000, 1500, render::Color(1.0f, 1.0f, 1.0f, 0.0f), 2);
    tapArea.addComponent<ui::Button>();
    popUp->introButton = tapArea.addComponent<GGButton>();
    for (const Slide& slide : kSlides) {
        engine::GameObject& part = placeObject("Slide", content, slide.x, slide.y);
        part.addComponent<ui::Widget>();
        ui::Sprite& picture = addBlock(part, kSlideSize, kSlideSize, render::Color::white(), 3);
        picture.setSprite(slide.sprite);
        popUp->introParts.emplace_back(part.addComponent<UTweenable>());
    }
    CandyButton& skip = addPopUpButton(content, "SkipButton", 0.0f, kSkipY, "Skip");
    popUp->skipButton = &skip;
    popUp->skipButtonNode = skip.gameObject().addComponent<UTweenable>();
}

}  // namespace

void GameStoryPopUp::create(GameScene* parent, CallbackVoid callback) {
    openPopUp<GameStoryPopUp>(parent, kScene, [callback = std::move(callback)](GameStoryPopUp* popUp) {
        // Without a pop-up neither init() nor the callback runs.
        if (!popUp) return;
        popUp->init();
        if (callback) callback();
    });
}

void GameStoryPopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kScene, buildGameStoryPopUp);
}

void GameStoryPopUp::init() {
    // shownSlides() counts against this number, so it is meaningful after init().
    slideCount_ = introParts.size();
    for (const engine::Ref<UTweenable>& part : introParts) {
        if (part) part->setAlphaWidget(0.0f);
    }
    planNextSlide(STARTING_DELAY);
    if (GGButton* tap = introButton.get()) {
        tap->signalOnClick().addListener([self = engine::Ref<GameStoryPopUp>(this)] {
            if (self) self->onIntroClick();
        });
    }
    if (GGButton* skip = skipButton.get()) {
        skip->signalOnClick().addListener([self = engine::Ref<GameStoryPopUp>(this)] {
            if (self) closeAsPlayer(*self);
        });
    }
    if (UTweenable* node = skipButtonNode.get(); node && tween) {
        // Starts the skip button almost at nothing, then grows it to full size in 0.7 s with a
        // slight overshoot.
        node->setScale({0.02f, 0.02f});
        tween->runAction(node, UTweenAction::Ease(Easing::EaseOutBack(), UTweenAction::ScaleTo(0.7f, 1.0f)));
    }
}

std::optional<std::size_t> GameStoryPopUp::firstUnshown() const {
    for (std::size_t i = 0; i < introParts.size(); ++i) {
        if (introParts[i]) return i;
    }
    return std::nullopt;
}

std::size_t GameStoryPopUp::shownSlides() const {
    // With 4 slides and index 1 next, this gives 4 - (4 - 1) = 1 shown; with none left it gives 4
    // - 0 = 4.
    return slideCount_ - (firstUnshown() ? introParts.size() - *firstUnshown() : 0);
}

void GameStoryPopUp::planNextSlide(float delay) {
    if (!tween) return;
    // firstUnshown() is read now, when the turn is planned, and compared with a fresh reading when
    // the delay ends.
    tween->delayTime(delay, [self = engine::Ref<GameStoryPopUp>(this), planned = firstUnshown()] {
        if (self) self->onPlannedSlide(planned);
    });
}

void GameStoryPopUp::onPlannedSlide(std::optional<std::size_t> planned) {
    // The player showed slides in the meantime: this turn is over.
    if (planned != firstUnshown()) return;
    // The turn after the last slide holds no index and starts the closing wait. Without taps the
    // slides start at about 0.1, 1.6, 3.1 and 4.6 s, this turn comes at 6.1 s and the close at 8.5
    // s.
    if (!planned) {
        EachSecond::waitSecondsInObject(*this, kCloseDelay, [self = engine::Ref<GameStoryPopUp>(this)] {
            if (self) closeAsPlayer(*self);
        });
        return;
    }
    showSlide(*planned, ONE_DURATION);
    // Has to follow showSlide(): planned earlier, the turn would remember the slide just shown,
    // fail the comparison and end the chain.
    planNextSlide(kNextSlideDelay);
}

void GameStoryPopUp::onIntroClick() {
    const std::optional<std::size_t> next = firstUnshown();
    if (!next) {
        closeAsPlayer(*this);
        return;
    }
    showSlide(*next, 0.0f);
    planNextSlide(ONE_DELAY);
}

void GameStoryPopUp::showSlide(std::size_t index, float fade) {
    // The pointer is taken before the entry is cleared. Clearing happens even when no fade could
    // run, so the sequence still moves on.
    UTweenable* part = introParts[index].get();
    if (part && tween) tween->runAction(part, UTweenAction::FadeToWidget(fade, 1.0f));
    introParts[index] = engine::Ref<UTweenable>();
}

}  // namespace bw
