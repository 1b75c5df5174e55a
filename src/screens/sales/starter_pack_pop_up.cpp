/*
 * Builds and fills the starter-pack offer. The scene builder lays out a container for each of the
 * three pack types, puts them under one state layout and adds a value badge that they share. When
 * the offer is shown, init maps the sale id to a pack type, selects that state, binds the button,
 * starts the countdown and hands the container to showContents, which looks up the product and its
 * gift for showGift to print. Label references are tested before use, as a container may lack a
 * row.
 */
#include "screens/sales/starter_pack_pop_up.h"

#include <fmt/format.h>

#include "core/time/numbers_format.h"
#include "core/time/time_format_ms.h"
#include "core/translation/translation.h"
#include "game/economy/offers/offer_store.h"
#include "game/economy/sales/sale_value_calculator.h"
#include "platform/engine/scene_manager.h"
#include "screens/economy/sales/starter_pack_offers.h"
#include "screens/sales/sale_screen_widgets.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/resources/global_icon_storage.h"
#include "shell/widgets/candy_button.h"

namespace bw {

namespace {

using Type = StarterPackPopUp::StarterPackType;

constexpr float kValueY = 560.0f;
constexpr float kTimerY = 420.0f;
constexpr float kFirstRowY = 230.0f;
// Rows go downwards from kFirstRowY: crystals at 230, energy at 230 - 210 = 20, chests at 230 -
// 420 = -190.
constexpr float kRowSpacing = 210.0f;
constexpr float kBuyY = -520.0f;
constexpr int kRowIcon = 150;

const render::Color kSimplePlate = render::Color::fromBytes(246, 232, 206);
const render::Color kSuperPlate = render::Color::fromBytes(214, 228, 250);
const render::Color kUltimatePlate = render::Color::fromBytes(250, 214, 228);

// Returns the amount label, the part that is filled in later. The picture is handed out through
// icon only when the caller needs to change it afterwards; a null icon means it keeps the given
// sprite.
ui::Label& addRow(engine::GameObject& box, const char* name, float y, std::string_view sprite, ui::Sprite** icon) {
    engine::GameObject& row = placeObject(name, box, 0.0f, y);
    addBlock(row, 760, 180, render::Color::white(), 2);
    ui::Sprite& picture = sale_widgets::addPicture(row, "Icon", -260.0f, 0.0f, kRowIcon, sprite);
    if (icon != nullptr) *icon = &picture;
    return sale_widgets::addText(row, "Amount", 90.0f, 0.0f, 440, 120, 64);
}

StarterPackPopUp::ObjectsContainer& buildContainer(engine::GameObject& content, Type type, render::Color plate) {
    // The object carries the state's name, taken from stateName like the key in the states list,
    // so the two cannot drift apart.
    engine::GameObject& object = placeObject(std::string(stateName(type)), content, 0.0f, 0.0f);
    addBlock(object, 860, 1120, plate, 1);
    auto* box = object.addComponent<StarterPackPopUp::ObjectsContainer>();
    box->packType = type;
    box->timer = &sale_widgets::addTimer(object, 0.0f, kTimerY, 340);
    box->crystalsLabel = &addRow(object, "Crystals", kFirstRowY, "panel_icons/crystals", nullptr);
    // addRow writes through a plain pointer, so a local takes the picture before it is stored in
    // the container's reference.
    ui::Sprite* energyIcon = nullptr;
    box->energyLabel = &addRow(object, "Energy", kFirstRowY - kRowSpacing, "panel_icons/energy", &energyIcon);
    box->energyIcon = energyIcon;
    // The Simple pack has no chests row.
    if (type != Type::Simple) {
        box->chestsLabel = &addRow(object, "Chests", kFirstRowY - 2 * kRowSpacing, "items/chest-levelup/1", nullptr);
    }
    // The caption starts empty; init binds the button to the sale.
    box->buyButton = &addPopUpButton(object, "BuyButton", 0.0f, kBuyY, "");
    return *box;
}

void buildStarterPackPopUp(engine::GameObject& root) {
    auto* popUp = root.addComponent<StarterPackPopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Big);
    engine::GameObject& content = *frame.content;
    engine::GameObject& packs = placeObject("Packs", content, 0.0f, -60.0f);
    std::vector<std::pair<std::string, std::vector<engine::GameObject*>>> states;
    // The types are added in the order of their enum values, 0 to 2. Each gets a container in
    // packObjects, for lookup by type, and a state that holds just that container's object.
    for (const auto& [type, plate] : {std::pair{Type::Simple, kSimplePlate}, std::pair{Type::Super, kSuperPlate},
                                      std::pair{Type::UltimateValueDeal, kUltimatePlate}}) {
        StarterPackPopUp::ObjectsContainer& box = buildContainer(packs, type, plate);
        popUp->packObjects.emplace_back(&box);
        states.push_back({std::string(stateName(type)), {&box.gameObject()}});
    }
    popUp->typeLayout = &sale_widgets::addStates(packs, states);
    // The badge hangs on the content rather than on the packs object, so it belongs to no single
    // state and one label serves all types.
    engine::GameObject& badge = placeObject("Value", content, 330.0f, kValueY);
    addBlock(badge, 220, 110, sale_widgets::kBadge, 5);
    ui::Label& value = sale_widgets::addText(badge, "Label", 0.0f, 0.0f, 200, 90, 56);
    value.setFont(render::FontFace::Bold);
    // One above the badge's block at depth 5, so that the number is drawn over its plate.
    value.setDepth(6);
    popUp->valueLabel = &value;
}

// Looks the icon up by name in the global storage and falls back to the given sprite when there is
// no storage or no such icon. Returns its own string, so the result does not depend on the
// storage's lifetime.
std::string energyIcon(const char* name, std::string_view fallback) {
    if (GlobalIconStorage* icons = GlobalIconStorage::Instance()) {
        if (const std::optional<std::string> icon = icons->energyIcons.getIcon(std::string(name))) return *icon;
    }
    return std::string(fallback);
}

}  // namespace

std::string_view stateName(StarterPackPopUp::StarterPackType type) {
    switch (type) {
        case Type::Simple:
            return "Simple";
        case Type::Super:
            return "Super";
        case Type::UltimateValueDeal:
            return "UltimateValueDeal";
    }
    // Reached only by a value outside the enum, for example one cast from a number.
    return "";
}

void StarterPackPopUp::showPopUp(GameScene* parent, const SalePtr& sale, OfferPopUpCallbacks callbacks) {
    // The lambda holds its own SalePtr, so init can still use the sale if the caller has let go of
    // theirs.
    showOfferPopUp<StarterPackPopUp>(parent, kScene, std::move(callbacks),
                                     [sale](StarterPackPopUp& popUp) { popUp.init(sale); });
}

void StarterPackPopUp::registerScene(engine::SceneManager& scenes) {
    // Uses the same constant as showPopUp, as the scene is opened by this name.
    scenes.registerScene(kScene, buildStarterPackPopUp);
}

StarterPackPopUp::StarterPackType StarterPackPopUp::packTypeOf(std::string_view saleId) {
    if (saleId == NewStarterPackSaleInfo::kSaleId) return Type::Simple;
    if (saleId == UltimateValueDealInfo::kSaleId) return Type::UltimateValueDeal;
    // Super is the fallback: an id that is neither of the two above, even an unknown one, is shown
    // as Super.
    return Type::Super;
}

StarterPackPopUp::ObjectsContainer* StarterPackPopUp::container(StarterPackType type) const {
    for (const engine::Ref<ObjectsContainer>& box : packObjects) {
        if (box && box->packType == type) return box.get();
    }
    return nullptr;
}

// Works in steps that each need the one before: the sale's info gives the title and the type, the
// type gives the state and the container, and the container receives the button, the timer and the
// contents. A missing sale or info leaves the pop-up as it was built.
void StarterPackPopUp::init(const SalePtr& shown) {
    keepSale(shown);
    if (!sale || !sale->info) return;
    setTitle(Translation::_(sale->info->getSaleTitle()));
    const StarterPackType type = packTypeOf(sale->info->getSaleId());
    if (StateLayout* layout = typeLayout.get()) layout->setState(type);
    ObjectsContainer* box = container(type);
    if (box == nullptr) return;
    bindBuyButton(box->buyButton.get(), RefererCategory::StarterPack);
    if (BackwardTimer* timer = box->timer.get()) timer->startTimer(sale->endTime);
    showContents(*box);
}

void StarterPackPopUp::showContents(ObjectsContainer& box) {
    // Only the sale's first purchase, index 0, is shown. If its product or the gift tied to it is
    // not found, the labels keep their earlier texts while the button and the timer set by init
    // stay in place.
    const std::optional<OfferProduct> product = OfferStore::current().paymentPurchaseById(sale->info->getPurchaseId(0));
    if (!product) return;
    const BonusGift* gift = product->extraBenefit(sale->info->getPurchaseExtraBenefitId());
    if (gift == nullptr) return;
    showGift(box, *gift, product->dollarPrice);
}

void StarterPackPopUp::showGift(ObjectsContainer& box, const BonusGift& gift, std::int32_t dollarPrice) {
    if (ui::Label* label = valueLabel.get()) {
        const std::int32_t value = SaleValueCalculator::calculateValue(gift, static_cast<float>(dollarPrice));
        // A value of 250 is put in place of {0} in the pattern; zero or less leaves the badge's
        // text empty.
        label->setText(value > 0 ? Translation::_("{0}%", {{"0", std::to_string(value)}}) : std::string());
    }
    if (ui::Label* label = box.crystalsLabel.get()) label->setText(NumbersFormat::formatLongNumber(gift.crystals));
    if (ui::Label* label = box.energyLabel.get()) {
        ui::Sprite* icon = box.energyIcon.get();
        // Unlimited energy wins over a counted amount: with both in the gift, only the duration is
        // printed. Text and icon are switched together so that they describe the same kind of
        // energy.
        if (gift.unlimitedEnergy > 0) {
            label->setText(TimeFormatMS::formatTimeSingleComponent(gift.unlimitedEnergy));
            if (icon != nullptr) icon->setSprite(energyIcon("unlimited-energy", "items/energy/4"));
        } else {
            label->setText(NumbersFormat::formatLongNumber(gift.energy));
            if (icon != nullptr) icon->setSprite(energyIcon("small-energy", "panel_icons/energy"));
        }
    }
    // The Simple container has no such label and skips this. Amounts are added up over the merge
    // items, so items of 2 and 3 count as 5, and a gift without items counts as 0.
    if (ui::Label* label = box.chestsLabel.get()) {
        std::int64_t chests = 0;
        for (const MergeItemBenefit& item : gift.mergeItems) chests += item.amount;
        label->setText("x" + NumbersFormat::formatLongNumber(static_cast<std::int32_t>(chests)));
    }
}

}  // namespace bw
