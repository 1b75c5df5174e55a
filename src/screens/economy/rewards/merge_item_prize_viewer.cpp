/*
 * Builds the tiles that show item prizes, fills them and flies their pictures away. A tile from
 * create stays blank until init gives it a quantity; the info button is optional and has to be
 * added before init, which decides whether it shows. The controller and the fly animation both
 * pair viewers with quantities by index, so they need the two lists in the same order. Empty
 * viewer references are skipped in both.
 */
#include "screens/economy/rewards/merge_item_prize_viewer.h"

#include <fmt/format.h>

#include <string>

#include "core/resources/sprite_names.h"
#include "game/board/game/merge_game_services.h"
#include "game/board/model/merge_items_catalogue.h"
#include "platform/engine/game_object.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "shell/fly/scene_fly_animation_viewer.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/widgets/candy_label.h"
#include "shell/widgets/gg_button.h"

namespace bw {

namespace {

// Above the pop-up's frame and buttons.
constexpr int kPictureDepth = 6;
constexpr int kAmountDepth = 7;
constexpr int kAmountFontSize = 56;
constexpr int kAmountHeight = 70;
constexpr int kInfoButtonSize = 64;
// Above the picture and the amount, since the button lies over the picture's corner.
constexpr int kInfoButtonDepth = 8;
const render::Color kInfoButtonColor = render::Color::fromBytes(70, 140, 230);
// Where the flown items land, in the animation zone's space: the bottom of the screen, where the way to the
// board is.
constexpr float kLandingY = -820.0f;

}  // namespace

MergeItemPrizeViewer& MergeItemPrizeViewer::create(engine::GameObject& parent, float x, float y) {
    engine::GameObject* object = engine::GameObject::create("PrizeViewer", &parent);
    object->transform().setLocalPosition({x, y, 0.0f});
    auto* viewer = object->addComponent<MergeItemPrizeViewer>();

    engine::GameObject* pictureObject = engine::GameObject::create("Picture", object);
    auto* sprite = pictureObject->addComponent<ui::Sprite>();
    sprite->setSize(kPictureSize, kPictureSize);
    sprite->setDepth(kPictureDepth);
    viewer->picture = sprite;

    engine::GameObject* amountObject = engine::GameObject::create("Amount", object);
    // Measured between centres: (220 + 70) / 2 + 10 puts the amount 155 below the picture's
    // centre, which leaves a gap of 10 between their edges.
    amountObject->transform().setLocalPosition({0.0f, -(kPictureSize + kAmountHeight) / 2.0f - 10.0f, 0.0f});
    auto* label = amountObject->addComponent<ui::Label>();
    label->setSize(kPictureSize, kAmountHeight);
    label->setFontSize(kAmountFontSize);
    label->setFont(render::FontFace::Bold);
    label->setDepth(kAmountDepth);
    label->setColor(CandyLabel::getColorNotNull(CandyLabel::LabelColor::PopUpLabelColor));
    viewer->amount = label;
    return *viewer;
}

void MergeItemPrizeViewer::addInfoButton() {
    // (220 - 64) / 2 = 78, so the button's outer edges, 32 further out, meet the picture's top
    // right corner at 110.
    constexpr float corner = (kPictureSize - kInfoButtonSize) / 2.0f;
    GGButton& button = addTextButton(
        gameObject(), "InfoButton", corner, corner,
        {kInfoButtonSize, kInfoButtonSize, kInfoButtonColor, 42, render::Color::white(), kInfoButtonDepth, true}, "i");
    // A Ref instead of a bare this, so that a click after the viewer is gone does nothing.
    const engine::Ref<MergeItemPrizeViewer> self(this);
    button.signalOnClick().addListener([self] {
        if (self) self->onInfoClick();
    });
    infoButton = &button;
}

void MergeItemPrizeViewer::onInfoClick() const {
    const MergeItemPtr item = quantity_.item();
    if (item) MergeGameServices::current().startMergeInfoPopUpRoute(item, std::nullopt);
}

void MergeItemPrizeViewer::init(const MergeItemQuantity& quantity) {
    quantity_ = quantity;
    if (ui::Sprite* sprite = picture.get()) sprite->setSprite(pictureOf(quantity.mergeItemSerializationId));
    if (ui::Label* label = amount.get()) label->setText(fmt::format("x{}", quantity.amount));
    // An item the quantity cannot resolve has no info to open, so its button is hidden; a later
    // init with a known item shows it again.
    if (GGButton* button = infoButton.get()) button->gameObject().setActive(quantity.item() != nullptr);
}

std::string MergeItemPrizeViewer::pictureOf(const std::string& serializeId) {
    // The catalogue is asked for only once installed; before that, every id gets the missing-item
    // picture.
    const MergeItemPtr item = MergeItemsCatalogue::isInstalled()
                                  ? MergeItemsCatalogue::current().getItemBySerializationId(serializeId)
                                  : nullptr;
    return item ? sprite_names::item(item->groupId, item->level) : std::string(sprite_names::kMissingItem);
}

void MergeItemPrizeViewer::setVisible(bool visible) {
    gameObject().setActive(visible);
}

void MergeItemPrizeViewer::showItemsFlyAnimation(SceneFlyAnimationViewer& animationZone,
                                                 const std::vector<engine::Ref<MergeItemPrizeViewer>>& viewers,
                                                 const std::vector<MergeItemQuantity>& quantities, CallbackVoid onEnd,
                                                 engine::Transform* destination) {
    std::vector<std::string> sprites;
    ItemsFlyViewerParams params;
    params.parent = &animationZone.gameObject();
    params.size = kFlightSize;
    params.startScale = kFlightScale;
    params.endScale = kFlightScale;
    // Stops at the shorter list: quantities without a viewer do not fly.
    for (std::size_t i = 0; i < quantities.size() && i < viewers.size(); ++i) {
        MergeItemPrizeViewer* viewer = viewers[i].get();
        // Skipping before either push keeps sprites and origins in step: with the second of three
        // viewers gone, both lists hold the first and the third.
        if (!viewer) continue;
        sprites.push_back(pictureOf(quantities[i].mergeItemSerializationId));
        params.originPosition.push_back(viewer->transform().position());
        // The tile disappears as its flying copy starts from the same place, so the item is not
        // seen twice.
        viewer->setVisible(false);
    }
    // The default landing point is local to the zone and is transformed to match the positions
    // taken from the viewers and the destination.
    params.destinationPosition = destination != nullptr
                                     ? destination->position()
                                     : animationZone.transform().transformPoint({0.0f, kLandingY, 0.0f});
    params.onAnimationFinished = std::move(onEnd);
    animationZone.startItemsAnimation(sprites, std::move(params));
}

void MergeItemViewerController::initMergeItemViewer(const std::vector<engine::Ref<MergeItemPrizeViewer>>& viewers,
                                                    const std::vector<MergeItemQuantity>& items) {
    for (std::size_t i = 0; i < viewers.size(); ++i) {
        MergeItemPrizeViewer* viewer = viewers[i].get();
        if (!viewer) continue;
        // With three viewers and two items the third viewer is hidden and keeps its old quantity;
        // with five items the last two are not shown.
        if (i < items.size()) viewer->init(items[i]);
        viewer->setVisible(i < items.size());
    }
}

}  // namespace bw
