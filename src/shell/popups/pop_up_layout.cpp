/*
 * Builds pop-up scenes from engine objects and UI components. buildPopUpFrame makes the skeleton
 * from the root down and hands the overlay, holder, background, title and close button to the
 * components that refer to them. The holder settles the frame's size midway, and the title and
 * close button are then placed from that size. addPopUpText and addPopUpButton create further
 * widgets under a parent the caller picks, and they use the same depth constants, which keep text
 * above buttons and buttons above the frame.
 */
#include "shell/popups/pop_up_layout.h"

#include "core/resources/sprite_names.h"
#include "platform/engine/game_object.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget_anchors.h"
#include "shell/popups/pop_up.h"
#include "shell/popups/pop_up_background.h"
#include "shell/sound/game_sounds.h"
#include "shell/views/black_overlay.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/candy_label.h"
#include "shell/widgets/gg_button.h"
#include "shell/widgets/widget_style.h"

namespace bw {
namespace {

// Drawing order inside the pop-up's panel.
constexpr int kOverlayDepth = 0;
constexpr int kFrameDepth = 2;
constexpr int kButtonDepth = 3;
constexpr int kTextDepth = 4;
constexpr int kCloseDepth = 5;

constexpr int kCloseButtonSize = 120;
constexpr int kTitleHeight = 120;
constexpr int kTitleFontSize = 72;
constexpr float kTitleTopMargin = 100.0f;
constexpr int kButtonWidth = 420;
constexpr int kButtonHeight = 150;
constexpr int kButtonFontSize = 60;
constexpr int kTextFontSize = 48;

// The position is local to `parent`, so the offsets in this file are measured from the parent's
// origin and move along with it.
engine::GameObject& childAt(engine::GameObject& parent, const std::string& name, float x, float y) {
    engine::GameObject* object = engine::GameObject::create(name, &parent);
    object->transform().setLocalPosition({x, y, 0.0f});
    return *object;
}

// An empty `sprite` skips setSprite and leaves a component with only a size, a depth and whatever
// colour the caller sets, which is how the dimming layer uses it.
ui::Sprite& addSprite(engine::GameObject& object, const std::string& sprite, int width, int height, int depth) {
    auto* picture = object.addComponent<ui::Sprite>();
    if (!sprite.empty()) picture->setSprite(sprite);
    picture->setSize(width, height);
    picture->setDepth(depth);
    return *picture;
}

// The shade starts fully transparent, so nothing is darkened until its alpha is raised. Its size
// of 0 by 0 is only a start value: the extent comes from the anchors to `root`, not from numbers
// here.
BlackOverlay& addDimmingLayer(engine::GameObject& root) {
    engine::GameObject& layer = childAt(root, "BlackOverlay", 0.0f, 0.0f);
    ui::Sprite& shade = addSprite(layer, "", 0, 0, kOverlayDepth);
    shade.setColor(render::Color::black().withAlpha(0.0f));
    layer.addComponent<ui::WidgetAnchors>()->setAnchor(&root);
    layer.addComponent<ui::Button>();
    auto* overlay = layer.addComponent<BlackOverlay>();
    overlay->shownOnCreate = true;
    return *overlay;
}

// The close button has the highest depth of the panel, so it stays above the title and any other
// text. Only the click sound is set here; what a click does is left to the code that receives the
// button.
GGButton& addCloseButton(engine::GameObject& parent, float x, float y) {
    engine::GameObject& object = childAt(parent, "CloseButton", x, y);
    addSprite(object, std::string(sprite_names::kCloseButton), kCloseButtonSize, kCloseButtonSize, kCloseDepth);
    object.addComponent<ui::Button>();
    GGButton& button = *object.addComponent<GGButton>();
    button.onClickSound = game_sounds::clip(game_sounds::kButtonClick);
    return button;
}

}  // namespace

PopUpFrame buildPopUpFrame(engine::GameObject& root, PopUp& popUp, PopUpHolder::Size size) {
    ui::addUiRoot(root);
    popUp.blackOverlay = &addDimmingLayer(root);

    engine::GameObject& frame = childAt(root, "PopUpHolder", 0.0f, 0.0f);
    frame.addComponent<ui::Widget>();
    auto* holder = frame.addComponent<PopUpHolder>();
    // The size has to be on the holder before updateSize runs below.
    holder->popUpSize = size;
    popUp.popUpHolder = holder;

    engine::GameObject& backgroundObject = childAt(frame, "Background", 0.0f, 0.0f);
    // The frame is added at 0 by 0 because its real size depends on the holder's, which is applied
    // by updateSize.
    widget_style::addFrame(backgroundObject, sprite_names::kPanelFrame, 0, 0, widget_style::kPopUpPaper, kFrameDepth);
    // Touches on the frame stop there instead of reaching the dimming layer.
    backgroundObject.addComponent<ui::BoxCollider>();
    auto* background = backgroundObject.addComponent<PopUpBackground>();
    const std::string panelFrame(sprite_names::kPanelFrame);
    // All four background variants get the same picture, so the panel looks alike whichever of
    // them is used. They are filled in before updateSize.
    for (std::string* picture : {&background->popupBackgroundBig, &background->popupBackgroundSmall,
                                 &background->popupBackgroundBigSquare, &background->popupBackgroundSmallRectangle})
        *picture = panelFrame;
    popUp.popUpBackground = background;
    holder->updateSize();

    // Read only after updateSize: earlier, the frame would still have the 0 by 0 it was added
    // with, and the title and close button would be placed around its centre.
    const float width = static_cast<float>(holder->backgroundSprite()->width());
    const float height = static_cast<float>(holder->backgroundSprite()->height());
    engine::GameObject& title = childAt(backgroundObject, "Title", 0.0f, height / 2.0f - kTitleTopMargin);
    auto* titleLabel = title.addComponent<ui::Label>();
    // One close button's width is kept free on both sides, so the centred title never runs under
    // the button. With a frame 1000 wide the title is 1000 - 240 = 760 wide and ends at x = 380,
    // where the close button, centred at 500 - 60 = 440, begins.
    titleLabel->setSize(static_cast<int>(width) - 2 * kCloseButtonSize, kTitleHeight);
    titleLabel->setFont(render::FontFace::Bold);
    titleLabel->setFontSize(kTitleFontSize);
    titleLabel->setDepth(kTextDepth);
    titleLabel->setColor(CandyLabel::getColorNotNull(CandyLabel::LabelColor::PopUpHighlightColor));
    background->popUpTitle = titleLabel;
    background->closeButton = &addCloseButton(backgroundObject, width / 2.0f - kCloseButtonSize / 2.0f,
                                              height / 2.0f - kCloseButtonSize / 2.0f);

    // The content object sits at the background's origin, so a design's coordinates count from the
    // middle of the frame.
    return {&frame, background, &childAt(backgroundObject, "Content", 0.0f, 0.0f)};
}

// The label is returned without a text, and the caller sets it. The font face is left at the
// label's default, unlike the bold title and button captions.
ui::Label& addPopUpText(engine::GameObject& parent, const std::string& name, float x, float y, int width, int height) {
    auto* label = childAt(parent, name, x, y).addComponent<ui::Label>();
    label->setSize(width, height);
    label->setFontSize(kTextFontSize);
    label->setDepth(kTextDepth);
    label->setColor(CandyLabel::getColorNotNull(CandyLabel::LabelColor::PopUpLabelColor));
    return *label;
}

// The caption goes into labelText, with translation switched on, rather than straight onto the
// label. No click handler is attached, so the caller has to add one to the returned button.
CandyButton& addPopUpButton(engine::GameObject& parent, const std::string& name, float x, float y,
                            const std::string& title) {
    engine::GameObject& object = childAt(parent, name, x, y);
    ui::Sprite& picture = widget_style::addFrame(object, sprite_names::kButtonFrame, kButtonWidth, kButtonHeight,
                                                 widget_style::kGreenButton, kButtonDepth);
    object.addComponent<ui::Button>();
    auto* button = object.addComponent<CandyButton>();
    button->buttonStyle = CandyButton::Style::TitleOnly;
    button->labelText = title;
    button->translateLabel = true;
    button->background = &picture;
    auto* label = childAt(object, "Label", 0.0f, 0.0f).addComponent<ui::Label>();
    // Leaves a margin inside the button: 420 - 60 = 360 wide and 150 - 40 = 110 high, so 30 at
    // each side and 20 above and below.
    label->setSize(kButtonWidth - 60, kButtonHeight - 40);
    label->setFont(render::FontFace::Bold);
    label->setFontSize(kButtonFontSize);
    label->setDepth(kTextDepth);
    label->setColor(CandyLabel::getColorNotNull(CandyLabel::LabelColor::PlayButtonColor));
    button->label = label;
    return *button;
}

}  // namespace bw
