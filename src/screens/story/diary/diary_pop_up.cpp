/*
 * Builds the diary window and fills it with pages. The builder registered under kScene lays out
 * the picture, text, arrows and page number and wires them into a DiaryTab; create() asks for the
 * scene by the same name, then hands the pages to that tab, which does the paging from there on.
 */
#include "screens/story/diary/diary_pop_up.h"

#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "screens/story/diary/diary_tab.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/widgets/candy_button.h"

#include <tuple>

namespace bw {

namespace {

void buildDiaryPopUp(engine::GameObject& root) {
    auto* popUp = root.addComponent<DiaryPopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Big);
    engine::GameObject& content = *frame.content;
    auto* tab = content.addComponent<DiaryTab>();
    engine::GameObject& image = placeObject("DiaryImage", content, 0.0f, 260.0f);
    addBlock(image, 640, 640, render::Color::fromBytes(244, 232, 210), 2);
    tab->diaryImage = &addBlock(placeObject("Picture", image, 0.0f, 0.0f), 560, 560, render::Color::white(), 3);
    tab->diaryText = &addPopUpText(content, "DiaryText", 0.0f, -220.0f, 880, 260);
    tab->diaryText->setFontSize(48);
    // The sign of x decides which field gets the button: -340 goes to prevButton and 340 to
    // nextButton, so the two entries must keep opposite signs.
    for (const auto& [name, x, arrow] :
         {std::tuple{"PrevButton", -340.0f, "<"}, std::tuple{"NextButton", 340.0f, ">"}}) {
        CandyButton& button = addPopUpButton(content, name, x, -520.0f, arrow);
        // The arrow signs are shown as they are and are not translation keys.
        button.translateLabel = false;
        button.transform().setLocalScale({0.55f, 1.0f, 1.0f});
        (x < 0.0f ? tab->prevButton : tab->nextButton) = &button;
    }
    tab->diaryPageText = &addPopUpText(content, "DiaryPageText", 0.0f, -520.0f, 260, 80);
    tab->diaryPageText->setFont(render::FontFace::Bold);
    popUp->tab = tab;
}

}  // namespace

void DiaryPopUp::create(GameScene* parent, std::vector<SerDiaryPage> pages, Callback<DiaryPopUp> callback) {
    openPopUp<DiaryPopUp>(parent, kScene,
                          [pages = std::move(pages), callback = std::move(callback)](DiaryPopUp* popUp) mutable {
                              // The callback runs even when no pop-up came, so it must cope with
                              // null. The pages are moved out here, so this lambda can deliver
                              // them just once.
                              if (popUp) {
                                  popUp->setTitle(Translation::_("Diary"));
                                  if (popUp->tab) popUp->tab->init(std::move(pages));
                              }
                              if (callback) callback(popUp);
                          });
}

void DiaryPopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kScene, buildDiaryPopUp);
}

}  // namespace bw
