/*
 * Builds the league's explanation pop-up and opens it by its scene name. The registered builder
 * creates the component and its play button, then createPopUp runs init to connect the button
 * before the caller receives the pop-up. A press on play is passed on through onPlayClick, and
 * what follows, hiding included, is left to the listeners.
 */
#include "events/magic_balls/screens/magic_balls_tutorial_pop_up.h"

#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "screens/sales/sale_screen_widgets.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/widgets/candy_button.h"

namespace bw {

namespace {

constexpr std::string_view kBallSprite = "magic_balls/ball";

// Places three pictures in a row, 200 units apart and centred on zero: x is -200, 0 and 200.
void addBalls(engine::GameObject& content) {
    for (int i = 0; i < 3; ++i)
        sale_widgets::addPicture(content, "Ball", -200.0f + 200.0f * static_cast<float>(i), 170.0f, 170, kBallSprite);
}

void buildMagicBallsTutorialPopUp(engine::GameObject& root) {
    auto* popUp = root.addComponent<MagicBallsTutorialPopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Small);
    engine::GameObject& content = *frame.content;
    addBalls(content);
    sale_widgets::addText(content, "Text", 0.0f, -90.0f, 760, 220, 40)
        .setText(Translation::_("Collect magic balls on the board to climb the league. The best places win the "
                                "biggest gifts."));
    popUp->playButton = &addPopUpButton(content, "Play", 0.0f, -360.0f, Translation::_("Play"));
}

}  // namespace

// A failed opening also reaches onCreated, with a null pop-up, so the caller must test it.
void MagicBallsTutorialPopUp::createPopUp(GameScene* parent, Callback<MagicBallsTutorialPopUp> onCreated) {
    openPopUp<MagicBallsTutorialPopUp>(parent, kScene,
                                       [onCreated = std::move(onCreated)](MagicBallsTutorialPopUp* popUp) {
                                           if (popUp) popUp->init();
                                           if (onCreated) onCreated(popUp);
                                       });
}

void MagicBallsTutorialPopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kScene, buildMagicBallsTutorialPopUp);
}

void MagicBallsTutorialPopUp::init() {
    if (CandyButton* play = playButton.get()) {
        // The lambda tests its reference to the pop-up before invoking the signal, which is a
        // member of that pop-up.
        play->signalOnClick().addListener([self = engine::Ref<MagicBallsTutorialPopUp>(this)] {
            if (self) self->onPlayClick.invoke();
        });
    }
}

}  // namespace bw
