/*
 * Shows a decor route's variants as a strip of cells and turns clicks into calls on that route.
 * Opening leads to init, which attaches the pop-up to the route, builds the cells, hooks up the
 * buttons and applies the first selection. A selection has two steps: changeMapDecor marks the
 * cell, tells the route and scrolls, then onItemSelected moves and fills the caption. Both share
 * route_, decors_ and the isItemSelectConfirmed lock, which stops clicks and closing once set.
 * onDestroy lets go of the route and tells it that the pop-up is gone.
 */
#include "screens/story/decor/choose_decor_pop_up.h"

#include "core/prizes/i_scene_prize_destinations.h"
#include "core/translation/translation.h"
#include "platform/async/fire_and_forget.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/sprite.h"
#include "shell/fly/scene_fly_animation_viewer.h"
#include "shell/scenes/game_scene.h"
#include "shell/widgets/state_layout.h"

#include <fmt/format.h>

namespace bw {

// The layout code uses these names as the ids of its StateLayout variants, so each mode needs a
// name of its own. The return after the switch covers values outside the enum.
std::string_view stateName(DecorIconMode mode) {
    switch (mode) {
        case DecorIconMode::Free:
            return "Free";
        case DecorIconMode::Coins:
            return "Coins";
        case DecorIconMode::Video:
            return "Video";
        case DecorIconMode::RealMoney:
            return "RealMoney";
        case DecorIconMode::Holiday:
            return "Holiday";
        case DecorIconMode::Crystals:
            return "Crystals";
    }
    return "Free";
}

// ---- ChooseDecorOneItem

void ChooseDecorOneItem::start() {
    if (ui::Button* clicked = button.get()) {
        // The listener keeps a Ref, not a bare this, and tests it on each click, so a click that
        // finds no cell does nothing.
        clicked->onClick().add([self = engine::Ref<ChooseDecorOneItem>(this)] {
            if (ChooseDecorOneItem* cell = self.get()) cell->signalOnClick.invoke();
        });
    }
}

// The label is written in every mode, and the layout's variant decides whether it is seen: Free
// writes "0", but its variant does not list the price object.
void ChooseDecorOneItem::setMode(DecorIconMode mode, std::int32_t shownPrice) {
    mode_ = mode;
    if (StateLayout* layout = oneItemStateLayout.get()) layout->setState(mode);
    if (ui::Label* label = priceLabel.get()) label->setText(std::to_string(shownPrice));
}

void ChooseDecorOneItem::setSelected(bool selected) {
    if (ui::Sprite* picture = background.get()) picture->setColor(selected ? activeColor : normalColor);
}

// ---- ChooseDecorInfoLabel

void ChooseDecorInfoLabel::show(DecorIconMode mode, const std::string& text) {
    if (StateLayout* layout = infoPanelStateLayout.get()) layout->setState(mode);
    if (ui::Label* label = infoLabel.get()) label->setText(text);
}

// ---- ChooseDecorPopUp

void ChooseDecorPopUp::createPopUp(GameScene* parent, std::shared_ptr<ChooseDecorRouteBase> route,
                                   Callback<ChooseDecorPopUp> callback) {
    // The lambda shares ownership of the route, which therefore lives until the opening has been
    // answered. An empty callback is allowed; openForRoute passes none.
    openPopUp<ChooseDecorPopUp>(parent, kScene,
                                [route = std::move(route), callback = std::move(callback)](ChooseDecorPopUp* popUp) {
                                    if (popUp) {
                                        popUp->init(route);
                                    } else if (route) {
                                        engine::Log::warning("[ChooseDecorPopUp] The strip did not open");
                                        route->onPopUpDestroyed();
                                    }
                                    if (callback) callback(popUp);
                                });
}

std::shared_ptr<ChooseDecorRoute> ChooseDecorPopUp::startChooseDecor(GameScene* parent,
                                                                     ChooseDecorRouteBase::Params args,
                                                                     CallbackVoid callback) {
    // The opener holds parent as a plain pointer, so the scene must still exist when the route
    // calls it.
    return ChooseDecorRoute::startChooseDecore(std::move(args), std::move(callback),
                                               [parent](ChooseDecorRoute& route) { openForRoute(parent, route); });
}

void ChooseDecorPopUp::openForRoute(GameScene* parent, ChooseDecorRoute& route) {
    // shared_from_this needs a route that a shared_ptr already owns. The pop-up becomes a further
    // owner and keeps the route alive until onDestroy.
    createPopUp(parent, std::static_pointer_cast<ChooseDecorRouteBase>(route.shared_from_this()), nullptr);
}

// The order matters: the route is attached first, the cells exist before their listeners are
// added, and the first selection comes last because it needs the cells, their places and the
// route. Without a route the pop-up is left as it was built.
void ChooseDecorPopUp::init(std::shared_ptr<ChooseDecorRouteBase> route) {
    route_ = std::move(route);
    if (!route_) return;
    route_->attachPopUp(this);
    if (engine::GameObject* panel = infoPanel.get()) panel->setActive(false);
    // Old cells go before new ones are made, since initDecorItem derives a cell's place from the
    // number already in decors_.
    clearStrip();
    // The route's button id serves as an index into decors_.
    selected_ = route_->getButtonId(route_->stateBefore());
    for (const DecorVariantState& variant : route_->args().decorVariants) initDecorItem(variant);
    // A strip that fits the view stands centred; a longer one starts at the view's left edge.
    if (engine::GameObject* cells = grid.get(); cells && !decors_.empty()) {
        // The span runs between the centres of the first and last cells. With three cells it is 2
        // * 250 = 500, so the grid moves to -250 and the cells stand at -250, 0 and 250.
        const float span = static_cast<float>(decors_.size() - 1) * kCellSpacing;
        cells->transform().setLocalPosition({-span / 2.0f, 0.0f, 0.0f});
    }
    // A strip that need not move is not reset, so it keeps the centred place set above.
    if (ui::ScrollView* view = scrollView.get(); view && view->shouldMove()) view->resetPosition();
    if (ui::Button* yes = yesButton.get()) yes->gameObject().setActive(!route_->shouldHideApproveButton());
    const engine::Ref<ChooseDecorPopUp> self(this);
    // Both approve buttons lead to the same handler, and one that is not set is skipped.
    for (const engine::Ref<ui::Button>& approve : {yesButton, watchButton}) {
        if (ui::Button* button = approve.get())
            button->onClick().add([self] {
                if (ChooseDecorPopUp* popUp = self.get()) popUp->onYesClick();
            });
    }
    if (ui::Button* no = noButton.get()) {
        no->gameObject().setActive(!route_->shouldHideCancelButton());
        no->onClick().add([self] {
            if (ChooseDecorPopUp* popUp = self.get()) popUp->onNoClick();
        });
    }
    const std::vector<std::string>& states = route_->buttonStates();
    // Button states and cells are paired by index, and the loop ends with the shorter list.
    for (std::size_t i = 0; i < states.size() && i < decors_.size(); ++i) {
        ChooseDecorOneItem* cell = decors_[i].get();
        if (!cell) continue;
        cell->signalOnClick.addListener([self, i] {
            ChooseDecorPopUp* popUp = self.get();
            if (!popUp || !popUp->canAcceptClicks()) return;
            // The map step comes first because it may scroll the strip; the caption then takes the
            // cell's place after that move. A click asks for the preview style, while selectCell
            // uses the default one.
            popUp->changeMapDecor(i, DecorAnimationStyle::ChooseDecorPreview);
            popUp->onItemSelected(i);
        });
        const IDecorMapGroup* group = route_->args().group.get();
        const std::optional<std::string> picture = group ? group->stateIconSprite(states[i]) : std::nullopt;
        if (ui::Sprite* icon = cell->icon.get()) icon->setSprite(picture.value_or(std::string()));
    }
    // The first selection takes the same two steps as a click, but in the default style and
    // without asking canAcceptClicks.
    changeMapDecor(selected_, DecorAnimationStyle::Default);
    onItemSelected(selected_);
}

void ChooseDecorPopUp::clearStrip() {
    for (const engine::Ref<ChooseDecorOneItem>& cell : decors_) {
        if (ChooseDecorOneItem* shown = cell.get()) {
            // Hiding the cell first takes it off the screen without depending on when destroy
            // removes it.
            shown->gameObject().setActive(false);
            engine::destroy(&shown->gameObject());
        }
    }
    decors_.clear();
}

// Makes one cell from the template under the grid and appends it to decors_. The variant's
// purchase mode picks the cell's look, and price stays 0 for real money, video and free variants.
ChooseDecorOneItem* ChooseDecorPopUp::initDecorItem(const DecorVariantState& variant) {
    std::optional<engine::TemplateInstance> instance =
        engine::Engine::current().templates().instantiate(kCellTemplate, grid.get());
    ChooseDecorOneItem* cell = instance ? instance->root->getComponent<ChooseDecorOneItem>() : nullptr;
    if (!cell) {
        engine::Log::error("[ChooseDecorPopUp] No strip cell template");
        return nullptr;
    }
    // The count is read before the cell is appended, so the first cell stands at 0, the second at
    // 250 and the third at 500.
    const float x = static_cast<float>(decors_.size()) * kCellSpacing;
    cell->transform().setLocalPosition({x, 0.0f, 0.0f});
    cell->serverId = variant.serverId;
    cell->price = 0;
    switch (variant.mode) {
        case PurchaseMode::RealMoney:
            cell->setMode(DecorIconMode::RealMoney, 0);
            break;
        case PurchaseMode::Video:
            cell->setMode(DecorIconMode::Video, 0);
            break;
        case PurchaseMode::Free:
            cell->setMode(DecorIconMode::Free, 0);
            break;
        case PurchaseMode::Holiday:
            cell->price = variant.price;
            // A holiday variant without a positive price looks free: a price of 0 gives Free, a
            // price of 25 gives Holiday with "25".
            cell->setMode(variant.price > 0 ? DecorIconMode::Holiday : DecorIconMode::Free, variant.price);
            break;
        case PurchaseMode::Crystals:
            cell->price = variant.price;
            cell->setMode(DecorIconMode::Crystals, variant.price);
            break;
        case PurchaseMode::RandomForCrystals:
            // The random variant is charged in crystals, so its cell shows that currency.
            cell->price = variant.price;
            cell->setMode(variant.price > 0 ? DecorIconMode::Crystals : DecorIconMode::Free, variant.price);
            break;
    }
    // Cells start unselected; changeMapDecor later highlights the chosen one.
    cell->setSelected(false);
    decors_.emplace_back(cell);
    return cell;
}

void ChooseDecorPopUp::start() {
    PopUp::start();
    // The scroll view has its own panel, and one depth above the pop-up's keeps the cells in front
    // of the strip's background.
    if (ui::ScrollView* view = scrollView.get()) view->panel().setDepth(myDepth() + 1);
}

void ChooseDecorPopUp::update() {
    // Dragging the strip hides the caption.
    const ui::ScrollView* view = scrollView.get();
    engine::GameObject* panel = infoPanel.get();
    // The caption stays hidden when the drag ends and comes back with the next onItemSelected.
    if (view && panel && view->isDragging() && panel->activeSelf()) panel->setActive(false);
}

// init placed the caption while the pop-up was still opening, so it is placed again now that the
// pop-up is fully visible. Only the caption changes here; the map and the highlighted cell are
// left alone.
void ChooseDecorPopUp::onPopUpFullyVisible() {
    if (route_) onItemSelected(route_->getButtonId(route_->stateBefore()));
}

// The entry for selections made by code, with no click check. An index past the strip changes
// nothing on the map and hides the caption.
void ChooseDecorPopUp::selectCell(std::size_t index) {
    changeMapDecor(index, DecorAnimationStyle::Default);
    onItemSelected(index);
}

// An index past the strip, or a missing route, leaves the old selection in place. Otherwise
// exactly the cell at index is highlighted, and the sound plays for the first selection in init
// too.
void ChooseDecorPopUp::changeMapDecor(std::size_t index, DecorAnimationStyle style) {
    if (!route_ || index >= decors_.size()) return;
    selected_ = index;
    for (std::size_t i = 0; i < decors_.size(); ++i) {
        if (ChooseDecorOneItem* cell = decors_[i].get()) cell->setSelected(i == index);
    }
    route_->selectCell(index, style);
    if (soundChooseDecor) soundChooseDecor();
    // Asked only after the route knows the new index, so its answer can take the new selection
    // into account.
    refreshApproveButton();
    if (const ChooseDecorOneItem* cell = decors_[index].get()) scrollToShow(*cell);
}

// Moves the strip by the least amount that brings the whole cell into view. With a view 1000 wide,
// no offset and a cell 220 wide at x = 450, the right edge is at 560, past the half width of 500,
// so the strip moves by -60. At x = -450 it moves by 60, and a cell already in full view causes no
// move.
void ChooseDecorPopUp::scrollToShow(const ChooseDecorOneItem& cell) {
    ui::ScrollView* view = scrollView.get();
    if (!view) return;
    const ui::Panel& panel = view->panel();
    // The cell's world position is brought into the view's own space, where the clip region is
    // measured.
    const engine::Vector3 local = view->transform().inverseTransformPoint(cell.transform().position());
    const ui::Sprite* picture = cell.background.get();
    const float w = picture ? static_cast<float>(picture->width()) : kCellSpacing;
    const float x = local.x - panel.clipCentre().x;
    const float o = panel.clipOffset().x;
    const float half = panel.clipSize().x / 2.0f;
    float move = 0.0f;
    if (x + w / 2.0f - o > half) {
        move = half - (x + w / 2.0f - o);
    } else if (x - w / 2.0f - o < -half) {
        move = -half - (x - w / 2.0f - o);
    }
    if (move != 0.0f) view->moveRelative({move, 0.0f, 0.0f});
}

void ChooseDecorPopUp::onItemSelected(std::size_t index) {
    engine::GameObject* panel = infoPanel.get();
    if (!route_ || !panel) return;
    // With no cell to point at, the caption is hidden rather than left over an old one.
    if (index >= decors_.size() || !decors_[index]) {
        panel->setActive(false);
        return;
    }
    const ChooseDecorOneItem& cell = *decors_[index];
    panel->setActive(true);
    engine::Transform& place = panel->transform();
    engine::Vector3 at = place.position();
    // Only x follows the cell; the caption keeps its height above the strip.
    at.x = cell.transform().position().x;
    place.setPosition(at);
    ChooseDecorInfoLabel* caption = infoLabel.get();
    if (!caption) return;
    const std::string price = std::to_string(cell.price);
    // The mode is asked from the route again by server id, so the caption follows its present
    // answer, while the cell keeps the look it got in initDecorItem. The amount comes from the
    // cell.
    switch (route_->getDecorPurchaseMode(cell.serverId)) {
        case PurchaseMode::Holiday:
            if (cell.price > 0) {
                caption->show(DecorIconMode::Holiday, price);
            } else {
                caption->show(DecorIconMode::Free, Translation::_("Free"));
            }
            break;
        case PurchaseMode::RealMoney:
            if (StateLayout* layout = caption->infoPanelStateLayout.get()) layout->setState(DecorIconMode::RealMoney);
            break;
        case PurchaseMode::Free:
            caption->show(DecorIconMode::Free, Translation::_("Free"));
            break;
        case PurchaseMode::Crystals:
        // The random variant is charged in crystals, so its caption shows that price.
        case PurchaseMode::RandomForCrystals:
            caption->show(DecorIconMode::Crystals, price);
            break;
        case PurchaseMode::Video:
            caption->show(DecorIconMode::Video, Translation::_("Watch"));
            break;
    }
}

void ChooseDecorPopUp::refreshApproveButton() {
    // Without a route the button is hidden, as there would be nothing to approve.
    if (ui::Button* yes = yesButton.get()) yes->gameObject().setActive(route_ && !route_->shouldHideApproveButton());
}

void ChooseDecorPopUp::onYesClick() {
    if (!route_ || !canAcceptClicks()) return;
    route_->onApproveDecor();
}

void ChooseDecorPopUp::onNoClick() {
    if (!route_ || !canAcceptClicks()) return;
    route_->onCancelDecor();
}

bool ChooseDecorPopUp::canAcceptClicks() const {
    // Once the choice is confirmed, cell, yes and no clicks are all ignored, whatever the base
    // class would allow.
    return !isItemSelectConfirmed && PopUp::canAcceptClicks();
}

bool ChooseDecorPopUp::tryToClose() {
    // A confirmed choice refuses to close. Before that the route decides, and a pop-up without a
    // route may close.
    if (isItemSelectConfirmed) return false;
    return !route_ || route_->onPopUpCloseRequested();
}

void ChooseDecorPopUp::flyCrystals(std::int32_t amount, CallbackVoid landed) {
    // The cast gives null when there is no parent scene or it offers no prize destinations; the
    // lookups below then yield null as well.
    auto* scene = dynamic_cast<IScenePrizeDestinations*>(parentScene());
    ISceneFlyAnimationViewer* flights = scene ? scene->flyAnimationViewer() : nullptr;
    ITopPanelPrizeDestinations* panel = scene ? scene->topPanelPrizeDestinations() : nullptr;
    // The pieces leave the scene's crystals counter, which shows the spend as they land.
    IConsumablePrizeDestination* counter = panel ? panel->crystals() : nullptr;
    // The pop-up's own crystals point stands in when the scene has no counter, or one without a
    // destination.
    IConsumablePrizeDestination& from = counter && counter->destination() ? *counter : crystalsDestination;
    const ChooseDecorInfoLabel* caption = infoLabel.get();
    if (!flights || !caption || !from.destination()) {
        // With no flight to wait for, landed is called at once, so a caller that continues from it
        // is not left hanging.
        if (landed) landed();
        return;
    }
    SceneAnimationViewerParams params;
    params.originPosition = caption->transform().position();
    params.onAnimationFinished = std::move(landed);
    // Nothing waits for the flight here; its end is reported through onAnimationFinished.
    async::fireAndForget(flights->startReverseAnimation(amount, from, std::move(params)));
}

bool ChooseDecorPopUp::infoPanelShown() const {
    const engine::GameObject* panel = infoPanel.get();
    return panel && panel->activeSelf();
}

void ChooseDecorPopUp::onDestroy() {
    PopUp::onDestroy();
    // The route is moved out of route_ before it is told, so any call back into the pop-up finds
    // no route, and the local pointer keeps it alive during the call.
    if (std::shared_ptr<ChooseDecorRouteBase> route = std::move(route_)) route->onPopUpDestroyed();
}

}  // namespace bw
