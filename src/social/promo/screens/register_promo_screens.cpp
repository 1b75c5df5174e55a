/*
 * Builds the promo screens' object trees in code and registers them under the names the pop-up
 * classes open. A scene builder adds the pop-up component to the root, lays out the frame and then
 * fills in the component's references, which init and start read later; the row template does the
 * same for CrossPromoViewer. The references must be set here, since the pop-ups skip a widget
 * whose reference is empty.
 */
#include "social/promo/screens/register_promo_screens.h"

#include "core/resources/promo_sprite_names.h"
#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_templates.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/drag_scroll_view.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/widgets/gg_button.h"
#include "shell/widgets/vertical_scroll_view.h"
#include "social/promo/screens/cross_promo_icon.h"
#include "social/promo/screens/cross_promo_pop_up.h"
#include "social/promo/screens/quillfen_promo_pop_up.h"
#include "social/social_widgets.h"

#include <string>
#include <vector>

namespace bw {

namespace {

constexpr int kDepth = 4;
constexpr int kItemWidth = 900;
constexpr int kItemHeight = 300;
constexpr int kViewWidth = 940;
constexpr int kViewHeight = 1260;
constexpr float kViewY = -40.0f;
constexpr render::Color kViewPaper = render::Color::fromBytes(246, 234, 210);
constexpr render::Color kTitleInk = render::Color::fromBytes(255, 255, 255);

// Adds a white block and sets a sprite on it, and returns it so that addWebPicture can pass it on
// as the target of a WebSprite.
ui::Sprite& addPicture(engine::GameObject& object, int width, int height, std::string_view sprite, int depth) {
    ui::Sprite& picture = addBlock(object, width, height, render::Color::white(), depth);
    picture.setSprite(sprite);
    return picture;
}

WebSprite& addWebPicture(engine::GameObject& parent, const char* name, float x, int width, int height,
                         std::string_view placeholder, int depth) {
    engine::GameObject& object = placeObject(name, parent, x, 0.0f);
    auto* web = object.addComponent<WebSprite>();
    web->showSpriteAt = &addPicture(object, width, height, placeholder, depth);
    return *web;
}

void buildViewer(engine::TemplateInstance& made) {
    engine::GameObject& item = *made.root;
    // The box is given by corner and size: x from -450 and y from -150, 900 by 300, so it lies
    // centred on the item's origin and covers the whole card.
    item.addComponent<ui::BoxCollider>()->setBox(
        {-kItemWidth / 2.0f, -kItemHeight / 2.0f, static_cast<float>(kItemWidth), static_cast<float>(kItemHeight)});
    item.addComponent<ui::DragScrollView>();
    auto* viewer = item.addComponent<CrossPromoViewer>();
    viewer->background =
        &addWebPicture(item, "Background", 0.0f, kItemWidth, kItemHeight, sprite_names::kPromoGameCard, kDepth);
    // Depths rise from card 4 to icon 5 and title 6, so the pieces stack in that order.
    viewer->icon = &addWebPicture(item, "Icon", -310.0f, 220, 220, sprite_names::kPromoButtonStandard, kDepth + 1);
    ui::Label& title = addLabel(placeObject("Title", item, 60.0f, 60.0f), "", 52, kTitleInk, kDepth + 2);
    title.setSize(440, 80);
    title.setFont(render::FontFace::Bold);
    title.setEffectColor(render::Color::fromBytes(90, 50, 20));
    viewer->title = &title;
    CandyButton& play = addSocialButton(item, "PlayButton", 150.0f, -70.0f, "Play", 300);
    play.gameObject().addComponent<ui::DragScrollView>();
    viewer->button = &play;
}

void buildGameList(engine::GameObject& root) {
    auto* popUp = root.addComponent<CrossPromoPopUp>();
    engine::GameObject& content = *buildPopUpFrame(root, *popUp, PopUpHolder::Size::Big).content;
    const VerticalScrollView list = addVerticalScrollView(content, kViewY, kViewWidth, kViewHeight, kViewPaper, 3);
    popUp->scrollPanel = list.panel;
    popUp->scroll = list.scroll;
    // Counted from the middle of the view, 1260 / 2 - 300 / 2 - 20 gives 460: the first row is
    // centred there, its top at 610, 20 below the view's edge at 630.
    engine::GameObject& rows =
        placeObject("ItemList", *list.view, 0.0f, kViewHeight / 2.0f - kItemHeight / 2.0f - 20.0f);
    auto* grid = rows.addComponent<ui::Grid>();
    // A cell is 320 high for a row of 300, a gap of 20; one cell per line makes a single column.
    grid->setCellSize(kItemWidth, kItemHeight + 20);
    grid->setMaxPerLine(1);
    grid->setPivot(ui::Pivot::Top);
    popUp->itemList = grid;
}

void buildQuillfenPromo(engine::GameObject& root) {
    auto* popUp = root.addComponent<QuillfenPromoPopUp>();
    engine::GameObject& content = *buildPopUpFrame(root, *popUp, PopUpHolder::Size::Big).content;
    std::vector<StateLayoutVariant> views;
    for (std::size_t i = 0; i < sprite_names::kQuillfenViews.size(); ++i) {
        // Index 0 becomes View1, because the enum starts at 1. The state names must equal the
        // "View" plus number that CrossPromoPopUpBase::init builds, and the sprite table needs an
        // entry for each number the pop-up can draw, here 1 to 3.
        const auto state = static_cast<PopUpViewState>(i + 1);
        engine::GameObject& view = placeObject(std::string(stateName(state)), content, 0.0f, 180.0f);
        addPicture(view, 860, 860, sprite_names::kQuillfenViews[i], 3);
        views.push_back(showingState(stateName(state), {&view}));
    }
    popUp->popupViewStateLayout = &addStateLayout(content, std::move(views));
    ui::Label& pitch = addPopUpText(content, "Pitch", 0.0f, -400.0f, 860, 200);
    pitch.setText(Translation::_("Write your own tales with Quillfen, our game of ink and feathers."));
    popUp->playButton = &addSocialButton(content, "PlayButton", 0.0f, -620.0f, "Play", 420);
}

}  // namespace

void registerPromoScreens(engine::SceneManager& scenes, engine::ObjectTemplates& templates) {
    scenes.registerScene(CrossPromoPopUp::kScene, buildGameList);
    scenes.registerScene(QuillfenPromoPopUp::kScene, buildQuillfenPromo);
    // CrossPromoPopUp::init instantiates rows by oneItemTemplate, whose default is this same name,
    // so the template must be registered before a list is filled.
    templates.registerTemplate(CrossPromoPopUp::kItemTemplate, buildViewer);
}

void addCrossPromoIcon(GGButton& promoButton) {
    engine::GameObject& button = promoButton.gameObject();
    // The caption moves below the picture, as on the buttons with an icon.
    if (engine::GameObject* caption = button.find("Label")) caption->transform().setLocalPosition({0.0f, -40.0f, 0.0f});
    // Both pictures sit at the same place; CrossPromoIcon::onEnable picks the variant, so the
    // variants' names must come from stateName.
    engine::GameObject& standard = placeObject("Standard", button, 0.0f, 25.0f);
    addPicture(standard, 90, 90, sprite_names::kPromoButtonStandard, 3);
    engine::GameObject& quillfen = placeObject("Quillfen", button, 0.0f, 25.0f);
    addPicture(quillfen, 90, 90, sprite_names::kPromoButtonQuillfen, 3);
    auto* icon = button.addComponent<CrossPromoIcon>();
    icon->promoIconLayout = &addStateLayout(button, {showingState(stateName(PromoType::Standard), {&standard}),
                                                     showingState(stateName(PromoType::Quillfen), {&quillfen})});
}

}  // namespace bw
