#include "events/magic_balls/screens/magic_balls_tutorial_pop_up.h"

#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "screens/sales/sale_screen_widgets.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/widgets/candy_button.h"

namespace bw {

namespace {

constexpr render::Color kBall = render::Color::fromBytes(120, 90, 220);
constexpr render::Color kBallShine = render::Color::fromBytes(200, 186, 255);

void addBalls(engine::GameObject& content) {
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& ball = placeObject("Ball", content, -220.0f + 220.0f * static_cast<float>(i), 120.0f);
        addBlock(ball, 150, 150, kBall, 3);
        addBlock(placeObject("Shine", ball, -30.0f, 30.0f), 40, 40, kBallShine, 4);
    }
}

void buildMagicBallsTutorialPopUp(engine::GameObject& root) {
    auto* popUp = root.addComponent<MagicBallsTutorialPopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::BigSquare);
    engine::GameObject& content = *frame.content;
    addBalls(content);
    sale_widgets::addText(content, "Text", 0.0f, -100.0f, 900, 200, 42)
        .setText(Translation::_("Collect magic balls on the board to climb the league. The best places win the "
                                "biggest gifts."));
    popUp->playButton = &addPopUpButton(content, "Play", 0.0f, -330.0f, Translation::_("Play"));
}

}  // namespace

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
        play->signalOnClick().addListener([self = engine::Ref<MagicBallsTutorialPopUp>(this)] {
            if (self) self->onPlayClick.invoke();
        });
    }
}

}  // namespace bw
