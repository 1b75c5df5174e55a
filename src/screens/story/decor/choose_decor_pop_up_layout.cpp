/*
 * Builds the decor pop-up's object tree in code and registers it as a scene, with the strip cell
 * as a separate template. buildLayout creates the frame, scroll view, caption and buttons and
 * stores them in the pop-up's public members, which init and the selection code read later.
 * buildCell does the same for one cell. Cell and caption each get a StateLayout with one variant
 * per icon mode, named by stateName. No route is needed at this stage.
 */
#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/button.h"
#include "platform/ui/drag_scroll_view.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget_anchors.h"
#include "screens/story/decor/choose_decor_pop_up.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_holder.h"
#include "shell/sound/game_sounds.h"
#include "shell/sound/sound_manager.h"
#include "shell/views/black_overlay.h"
#include "shell/widgets/gg_button.h"
#include "shell/widgets/state_layout.h"

namespace bw {
namespace {

// The strip along the bottom of the 1080 x 1920 design space, y up.
constexpr int kStripWidth = 1080;
// Centred at -740, a strip 440 high runs from -960 to -520, so it sits on the bottom edge of the
// design space.
constexpr int kStripHeight = 440;
constexpr float kStripY = -740.0f;
// This and the caption and button places below are measured from the strip's centre, not the
// screen's. Cells 220 high at -40 run from -150 to 70.
constexpr float kCellsY = -40.0f;
// Leaves 40 units free on each side of the strip. Four cells spaced 250 apart take 750 + 220 = 970
// and fit; five take 1220 and have to scroll.
constexpr int kViewWidth = 1000;
constexpr int kCellSize = 220;
// A caption 76 high at 150 has its lower edge at 112, which is 42 above the cells.
constexpr float kCaptionY = 150.0f;
constexpr int kCaptionWidth = 250;
constexpr int kCaptionHeight = 76;
// Buttons 150 high at 320 start at 245, just above the strip's top at 220. At 410 to either side
// their outer edges reach 485, within the half width of 540.
constexpr float kButtonsY = 320.0f;
constexpr float kButtonsX = 410.0f;
constexpr int kButtonSize = 150;

// Drawing order inside the pop-up's panel; the cells draw in the strip's own panel, one above.
constexpr int kStripDepth = 1;
// Must stay above the strip's face, which uses kStripDepth + 1. The caption's marks and text add
// one or two to it.
constexpr int kCaptionDepth = 3;
constexpr int kCellDepth = 1;

const render::Color kStripColor = render::Color::fromBytes(252, 246, 232, 245);
const render::Color kStripEdge = render::Color::fromBytes(196, 150, 96);
const render::Color kCellNormal = render::Color::fromBytes(255, 255, 255);
const render::Color kCellActive = render::Color::fromBytes(255, 214, 110);
const render::Color kFreeInk = render::Color::fromBytes(40, 150, 40);
const render::Color kVideoColor = render::Color::fromBytes(90, 120, 220);
const render::Color kYesColor = render::Color::fromBytes(86, 176, 74);
const render::Color kNoColor = render::Color::fromBytes(222, 84, 70);

// A node that lists the object as visible in a state and changes nothing else about it.
StateLayoutNode shownNode(engine::GameObject& object) {
    StateLayoutNode node;
    node.transform = &object;
    return node;
}

// Also sets the sprite, so one currency object can serve coins, experience and crystals.
StateLayoutNode iconNode(engine::GameObject& object, const char* sprite) {
    StateLayoutNode node = shownNode(object);
    node.changeSprite = true;
    node.sprite = sprite;
    return node;
}

// Carries the row's parts from buildPriceLook to addPriceLayout. The pointers own nothing; the
// objects belong to the tree under the row.
struct PriceLook {
    engine::GameObject* free = nullptr;
    engine::GameObject* video = nullptr;
    engine::GameObject* currency = nullptr;
    engine::GameObject* price = nullptr;
    ui::Label* priceLabel = nullptr;
};

// The price row: "Free", a play mark, or a currency icon with its amount; one state per icon mode.
PriceLook buildPriceLook(engine::GameObject& parent, int width, int fontSize, int depth) {
    // The free label and the play mark share the row's centre, and the price pair overlaps them,
    // so the row reads properly only once a state has picked its parts.
    PriceLook look;
    look.free = &placeObject("Free", parent, 0.0f, 0.0f);
    addLabel(*look.free, Translation::_("Free"), fontSize, kFreeInk, depth).setSize(width - 10, fontSize + 14);
    // addLabel has already put the Label on this object, so the lookup finds it.
    look.free->getComponent<ui::Label>()->setFont(render::FontFace::Bold);
    look.free->getComponent<ui::Label>()->setOverflow(ui::Overflow::ShrinkContent);
    look.video = &placeObject("Video", parent, 0.0f, 0.0f);
    addBlock(*look.video, fontSize + 30, fontSize + 10, kVideoColor, depth);
    addLabel(placeObject("Play", *look.video, 4.0f, 0.0f), "\u25B6", fontSize - 6, render::Color::white(), depth + 1)
        .setSize(fontSize + 20, fontSize + 6);
    const float iconSize = static_cast<float>(fontSize) + 8.0f;
    // For a cell 220 wide with font 36, the icon is 44 wide at -55 and ends at -33. The price is
    // 110 wide at 27.5 and starts at -27.5, which leaves a small gap.
    look.currency = &placeObject("Currency", parent, -width / 4.0f, 0.0f);
    // The icon gets no sprite here; the states that show it name one through iconNode.
    auto* icon = look.currency->addComponent<ui::Sprite>();
    icon->setSize(static_cast<int>(iconSize), static_cast<int>(iconSize));
    icon->setDepth(depth);
    look.price = &placeObject("Price", parent, width / 8.0f, 0.0f);
    // Starts empty; ChooseDecorOneItem::setMode writes the amount.
    look.priceLabel = &addLabel(*look.price, "", fontSize, kPlainInk, depth);
    look.priceLabel->setSize(width / 2, fontSize + 14);
    look.priceLabel->setFont(render::FontFace::Bold);
    look.priceLabel->setOverflow(ui::Overflow::ShrinkContent);
    return look;
}

// Gives each DecorIconMode its variant. A new mode needs one here and one in addCaption, both
// under the id that stateName returns.
StateLayout& addPriceLayout(engine::GameObject& object, const PriceLook& look) {
    auto* layout = object.addComponent<StateLayout>();
    const auto variant = [](DecorIconMode mode, std::vector<StateLayoutNode> nodes) {
        StateLayoutVariant state;
        state.id = std::string(stateName(mode));
        state.visibleNodes = std::move(nodes);
        return state;
    };
    layout->variants.push_back(variant(DecorIconMode::Free, {shownNode(*look.free)}));
    layout->variants.push_back(
        variant(DecorIconMode::Coins, {iconNode(*look.currency, "panel_icons/coins"), shownNode(*look.price)}));
    layout->variants.push_back(variant(DecorIconMode::Video, {shownNode(*look.video)}));
    // Real money shows the price object alone, without a currency icon.
    layout->variants.push_back(variant(DecorIconMode::RealMoney, {shownNode(*look.price)}));
    layout->variants.push_back(
        variant(DecorIconMode::Holiday, {iconNode(*look.currency, "panel_icons/experience"), shownNode(*look.price)}));
    layout->variants.push_back(
        variant(DecorIconMode::Crystals, {iconNode(*look.currency, "panel_icons/crystals"), shownNode(*look.price)}));
    // Comes after the last push_back, so the cache is built from the full list of variants.
    layout->rebuildCache();
    return *layout;
}

// Runs for an instance of the cell template. Every reference the pop-up uses on a cell is set
// here, while serverId, price and picture come later from the pop-up.
void buildCell(engine::TemplateInstance& instance) {
    engine::GameObject& root = *instance.root;
    auto* cell = root.addComponent<ChooseDecorOneItem>();
    cell->background = &addBlock(root, kCellSize, kCellSize, kCellNormal, kCellDepth);
    cell->normalColor = kCellNormal;
    cell->activeColor = kCellActive;
    // The collider, drag component and button all sit on the cell's root, so the same area serves
    // both for dragging the strip and for clicking the cell.
    root.addComponent<ui::BoxCollider>();
    root.addComponent<ui::DragScrollView>();
    cell->button = root.addComponent<ui::Button>();
    engine::GameObject& iconObject = placeObject("Icon", root, 0.0f, 22.0f);
    auto* icon = iconObject.addComponent<ui::Sprite>();
    // The picture is 190 wide and 190 * 186 / 292 = 121 high in whole numbers. The product has to
    // come first, because 186 / 292 alone would give 0.
    icon->setSize(kCellSize - 30, (kCellSize - 30) * 186 / 292);
    icon->setDepth(kCellDepth + 1);
    cell->icon = icon;
    // The row's centre lies at -110 + 34 = -76, below the picture, whose lower edge is near -38.
    engine::GameObject& priceRow = placeObject("PriceRow", root, 0.0f, -kCellSize / 2.0f + 34.0f);
    const PriceLook look = buildPriceLook(priceRow, kCellSize, 36, kCellDepth + 1);
    cell->priceLabel = look.priceLabel;
    cell->oneItemStateLayout = &addPriceLayout(priceRow, look);
}

// The caption: a mark on the left (none when free) and the text beside it.
ChooseDecorInfoLabel& addCaption(engine::GameObject& info) {
    auto* caption = info.addComponent<ChooseDecorInfoLabel>();
    constexpr int kFont = 42;
    // Gives -125 + 40 = -85, so a mark 56 wide runs from -113 to -57, inside the caption's left
    // edge at -125.
    constexpr float kMarkX = -kCaptionWidth / 2.0f + 40.0f;
    engine::GameObject& video = placeObject("Video", info, kMarkX, 0.0f);
    addBlock(video, 56, 48, kVideoColor, kCaptionDepth + 1);
    addLabel(placeObject("Play", video, 3.0f, 0.0f), "\u25B6", 30, render::Color::white(), kCaptionDepth + 2)
        .setSize(48, 44);
    engine::GameObject& currency = placeObject("Currency", info, kMarkX, 0.0f);
    auto* icon = currency.addComponent<ui::Sprite>();
    icon->setSize(56, 56);
    icon->setDepth(kCaptionDepth + 1);
    engine::GameObject& text = placeObject("Text", info, 0.0f, 0.0f);
    ui::Label& label = addLabel(text, "", kFont, kPlainInk, kCaptionDepth + 1);
    label.setFont(render::FontFace::Bold);
    label.setOverflow(ui::Overflow::ShrinkContent);
    caption->infoLabel = &label;
    // Adds the text to the given marks and sets its place and size in every state, so nothing
    // carries over from the previous one. Beside a mark the text is 160 wide at 35 and runs from
    // -45 to 115. Alone it is 230 wide at 0 and runs from -115 to 115.
    const auto state = [&](DecorIconMode mode, std::vector<StateLayoutNode> marks, bool besideMark) {
        StateLayoutVariant variant;
        variant.id = std::string(stateName(mode));
        variant.visibleNodes = std::move(marks);
        StateLayoutNode textNode = shownNode(text);
        textNode.changePosition = true;
        textNode.localPosition = {besideMark ? 35.0f : 0.0f, 0.0f, 0.0f};
        textNode.changeSize = true;
        textNode.size = {besideMark ? kCaptionWidth - 90 : kCaptionWidth - 20, kFont + 14};
        variant.visibleNodes.push_back(textNode);
        return variant;
    };
    auto* layout = info.addComponent<StateLayout>();
    layout->variants.push_back(state(DecorIconMode::Free, {}, false));
    layout->variants.push_back(state(DecorIconMode::Coins, {iconNode(currency, "panel_icons/coins")}, true));
    layout->variants.push_back(state(DecorIconMode::Video, {shownNode(video)}, true));
    layout->variants.push_back(state(DecorIconMode::RealMoney, {}, false));
    layout->variants.push_back(state(DecorIconMode::Holiday, {iconNode(currency, "panel_icons/experience")}, true));
    layout->variants.push_back(state(DecorIconMode::Crystals, {iconNode(currency, "panel_icons/crystals")}, true));
    layout->rebuildCache();
    // ChooseDecorInfoLabel::show switches this layout, so it has to know the same mode names as
    // the cells' layout.
    caption->infoPanelStateLayout = layout;
    return *caption;
}

// An invisible button as large as the root takes the clicks that land beside the strip. The anchor
// ties its size to the root instead of a fixed one.
BlackOverlay& addCloseLayer(engine::GameObject& root) {
    engine::GameObject& layer = placeObject("BlackOverlay", root, 0.0f, 0.0f);
    auto* shade = layer.addComponent<ui::Sprite>();
    shade->setColor(render::Color::black().withAlpha(0.0f));
    layer.addComponent<ui::WidgetAnchors>()->setAnchor(&root);
    layer.addComponent<ui::Button>();
    auto* overlay = layer.addComponent<BlackOverlay>();
    overlay->shownOnCreate = true;
    // The map behind stays in full view for the preview.
    overlay->targetAlpha = 0.0f;
    return *overlay;
}

ui::Button& addRoundButton(engine::GameObject& parent, const char* name, float x, render::Color color,
                           std::string_view mark) {
    GGButton& button =
        addTextButton(parent, name, x, kButtonsY,
                      {kButtonSize, kButtonSize, color, 84, render::Color::white(), kCaptionDepth, true}, mark);
    // The pop-up keeps ui::Button references, so the plain button on the same object is returned,
    // not the GGButton.
    return *button.gameObject().getComponent<ui::Button>();
}

}  // namespace

// The pop-up component is made early because the later steps store their objects in its members.
// Members left unset here stay empty, and the pop-up's code tests its references before use.
ChooseDecorPopUp& ChooseDecorPopUp::buildLayout(engine::GameObject& root) {
    ui::addUiRoot(root);
    auto* popUp = root.addComponent<ChooseDecorPopUp>();
    popUp->blackOverlay = &addCloseLayer(root);
    popUp->soundChooseDecor = [] { SoundManager::playEffect(game_sounds::clip(game_sounds::kChooseDecor)); };

    // The strip, caption and yes and no buttons all hang on this frame, so they move together with
    // it.
    engine::GameObject& frame = placeObject("PopUpHolder", root, 0.0f, kStripY);
    frame.addComponent<ui::Widget>()->setSize(kStripWidth, kStripHeight);
    auto* holder = frame.addComponent<PopUpHolder>();
    holder->popUpSize = PopUpHolder::Size::Custom;
    holder->moveBottomToTop = true;
    popUp->popUpHolder = holder;

    // The edge is 8 higher than the face and shifted up by 4, so it runs from -220 to 228. The
    // face covers all but the top 8 units, which remain as a border line.
    addBlock(placeObject("Edge", frame, 0.0f, 4.0f), kStripWidth, kStripHeight + 8, kStripEdge, kStripDepth);
    engine::GameObject& face = placeObject("Face", frame, 0.0f, 0.0f);
    addBlock(face, kStripWidth, kStripHeight, kStripColor, kStripDepth + 1);
    // Touches on the strip stop there instead of closing it.
    face.addComponent<ui::BoxCollider>();

    engine::GameObject& strip = placeObject("Strip", frame, 0.0f, kCellsY);
    auto* view = strip.addComponent<ui::ScrollView>();
    view->setMovement(ui::ScrollMovement::Horizontal);
    view->panel().setClipping(ui::Clipping::Rect);
    // A height of 240 leaves 10 units above and below a cell. scrollToShow measures against this
    // region's width.
    view->panel().setClipRegion({0.0f, 0.0f}, {static_cast<float>(kViewWidth), static_cast<float>(kCellSize + 20)});
    popUp->scrollView = view;
    // The cells are created under the grid, and init shifts the grid to centre a short strip.
    popUp->grid = &placeObject("Grid", strip, 0.0f, 0.0f);

    // The caption hangs on the frame, not on the scroll view, so the clip region does not cut it
    // off and scrolling does not carry it along. That is why onItemSelected moves it to the cell.
    engine::GameObject& info = placeObject("InfoPanel", frame, 0.0f, kCaptionY);
    addBlock(info, kCaptionWidth, kCaptionHeight, render::Color::white(), kCaptionDepth);
    popUp->infoLabel = &addCaption(info);
    popUp->infoPanel = &info;

    popUp->yesButton = &addRoundButton(frame, "YesButton", kButtonsX, kYesColor, "\u2713");
    popUp->noButton = &addRoundButton(frame, "NoButton", -kButtonsX, kNoColor, "\u2717");
    // flyCrystals uses this point when the scene offers no crystals counter. Both points hang on
    // the root near the top of the screen, so they do not move with the strip's frame.
    popUp->crystalsDestination._destination = &placeObject("CrystalsDestination", root, 300.0f, 885.0f);
    popUp->coinsDestination._destination = &placeObject("CoinsDestination", root, -300.0f, 885.0f);
    return *popUp;
}

void ChooseDecorPopUp::registerScene(engine::SceneManager& scenes, engine::ObjectTemplates& templates) {
    scenes.registerScene(kScene, [](engine::GameObject& root) { buildLayout(root); });
    // The check lets registerScene run again with the same templates without registering the cell
    // twice.
    if (!templates.hasTemplate(kCellTemplate)) templates.registerTemplate(kCellTemplate, buildCell);
}

}  // namespace bw
