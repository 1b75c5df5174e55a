/*
 * Shows a short banner for a new story day. The registered builder places one bold title and a
 * tween manager; create() opens the scene, and init() starts the title's growth and the timer that
 * closes the banner through closeAsPlayer(), so listeners of the close signal hear of it as after
 * a button press.
 */
#include "screens/story/popups/new_day_pop_up.h"

#include "core/ticker/each_second.h"
#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "platform/ui/label.h"
#include "screens/story/popups/close_as_player.h"
#include "screens/story/popups/story_tweens.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"

namespace bw {

namespace {

void buildNewDayPopUp(engine::GameObject& root) {
    auto* popUp = root.addComponent<NewDayPopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Small);
    popUp->tween = root.addComponent<UTweenManager>();
    engine::GameObject& title = placeObject("TitleItem", *frame.content, 0.0f, 0.0f);
    ui::Label& text = addPopUpText(title, "Title", 0.0f, 0.0f, 760, 200);
    text.setFontSize(84);
    text.setFont(render::FontFace::Bold);
    text.setText(Translation::_("A new day begins!"));
    popUp->titleItem = title.addComponent<UTweenable>();
}

}  // namespace

void NewDayPopUp::create(GameScene* parent, CallbackVoid callback) {
    openPopUp<NewDayPopUp>(parent, kScene, [callback = std::move(callback)](NewDayPopUp* popUp) {
        // If the banner did not open, the callback is not run either.
        if (!popUp) return;
        popUp->init();
        if (callback) callback();
    });
}

void NewDayPopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kScene, buildNewDayPopUp);
}

void NewDayPopUp::init() {
    growIn(tween.get(), titleItem.get(), 0.1f, 1.4f);
    // The title reaches full size at 0.1 + 1.4 = 1.5 s, which leaves it about one second to be
    // read before the close.
    EachSecond::waitSecondsInObject(*this, kCloseSeconds, [self = engine::Ref<NewDayPopUp>(this)] {
        if (NewDayPopUp* popUp = self.get()) closeAsPlayer(*popUp);
    });
}

}  // namespace bw
