/*
 * Builds the pieces that show tournament prizes: a template for one prize cell, a template for the
 * prize bubble, and a row of ready cells for claiming. The bubble and the row stand on the same
 * arrangement of four places, but the bubble is handed the cell template's name while the row
 * makes its cells at once. The templates have to be registered before addTournamentPrizeHolder
 * runs, since it instantiates the cell by name. Once a holder has its amounts,
 * pointCellsAtTheirPictures matches the cells' sprite references to their kinds.
 */
#include "events/tournament/screens/tournament_prize_cells.h"

#include <array>
#include <string>

#include "core/resources/sprite_names.h"
#include "events/tournament/screens/tournament_player_row.h"
#include "game/economy/wallet/boosters_balance_reader.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/prizes/bonus_gift_info_widget.h"
#include "shell/prizes/bonus_gift_one_prize.h"
#include "shell/prizes/bonus_gift_prize_holder.h"
#include "shell/widgets/state_layout.h"

namespace bw {

namespace {

constexpr int kCellSize = 120;
constexpr float kCellSpacing = 150.0f;
// Four cells span 3 * 150 + 120 = 570, so this width leaves 35 on either side of a full row.
constexpr int kBubbleWidth = 640;
constexpr int kBubbleHeight = 170;
const render::Color kBubble = render::Color::fromBytes(255, 250, 236);

// Ties a prize kind to its picture. buildCell makes one child object and one layout state per
// entry, both named by stateName of the kind, so a new kind needs an entry here as well as an
// amount in tournamentPrizeAmounts.
struct Picture {
    BonusGiftPrizeType type;
    std::string_view sprite;
};
constexpr std::array<Picture, 4> kPictures{
    {{BonusGiftPrizeType::Energy, sprite_names::kPanelEnergy},
     {BonusGiftPrizeType::Crystals, sprite_names::kPanelCrystals},
     {BonusGiftPrizeType::BoosterSplit, sprite_names::kBoosterBreakdown},
     {BonusGiftPrizeType::BoosterSupercharger, sprite_names::kBoosterSupercharger}}};

// Stacks the pictures on one spot and lets the Types layout show the one that belongs to the
// current kind. A second layout, Displays, decides separately whether the quantity is visible.
void buildCell(engine::TemplateInstance& made) {
    engine::GameObject& root = *made.root;
    root.addComponent<ui::Widget>()->setSize(kCellSize, kCellSize);
    auto* cell = root.addComponent<BonusGiftOnePrize>();
    std::vector<StateLayoutVariant> types;
    for (const Picture& picture : kPictures) {
        engine::GameObject& shown = placeObject(std::string(stateName(picture.type)), root, 0.0f, 10.0f);
        addBlock(shown, kCellSize - 20, kCellSize - 20, render::Color::white(), 8)
            .setSprite(std::string(picture.sprite));
        types.push_back(showingState(stateName(picture.type), {&shown}));
    }
    // A starting value that pointCellsAtTheirPictures replaces once the kind is known. It relies
    // on kPictures having an Energy entry, because find looks up the child made by the loop above.
    cell->spriteWidget = root.find(std::string(stateName(BonusGiftPrizeType::Energy)))->getComponent<ui::Sprite>();
    engine::GameObject& quantity = placeObject("Quantity", root, 0.0f, -kCellSize / 2.0f);
    ui::Label& text = addLabel(quantity, "", 40, kPlainInk, 9);
    text.setSize(kCellSize + 30, 50);
    text.setFont(render::FontFace::Bold);
    auto* candy = quantity.addComponent<CandyLabel>();
    candy->setLabel(&text);
    candy->labelColor = CandyLabel::LabelColor::CustomColor;
    cell->quantityLabel = candy;
    engine::GameObject& typesObject = placeObject("Types", root, 0.0f, 0.0f);
    cell->layout = &addStateLayout(typesObject, std::move(types));
    engine::GameObject& displaysObject = placeObject("Displays", root, 0.0f, 0.0f);
    // The picture is in none of these variants because Types governs it; here they differ just in
    // whether the quantity shows.
    cell->displayLayout =
        &addStateLayout(displaysObject, {showingState(stateName(DisplayLayout::OnlySprite), {}),
                                         showingState(stateName(DisplayLayout::SpriteAndQuantity), {&quantity}),
                                         showingState(stateName(DisplayLayout::SpriteAndAnimation), {}),
                                         showingState(stateName(DisplayLayout::All), {&quantity})});
}

// Four places for the cells, centred on the parent, and the layout that shows as many as there are prizes.
std::array<engine::GameObject*, 4> addCellPlaces(engine::GameObject& parent, StateLayout*& layout) {
    std::array<engine::GameObject*, 4> places{};
    for (std::size_t i = 0; i < places.size(); ++i) {
        // 1.5 is the middle of the indexes 0 to 3, so the places land at -225, -75, 75 and 225,
        // with gaps of 30 between cells 120 wide.
        const float x = (static_cast<float>(i) - 1.5f) * kCellSpacing;
        places[i] = &placeObject("Cell" + std::to_string(i), parent, x, 0.0f);
        places[i]->addComponent<ui::Widget>()->setSize(kCellSize, kCellSize);
    }
    // Each variant is a longer prefix of the same array, so prizes fill the places from the left
    // and a place keeps its position whatever the count.
    layout = &addStateLayout(
        placeObject("Cells", parent, 0.0f, 0.0f),
        {showingState(stateName(PrizeHolderLayout::OnePrize), {places[0]}),
         showingState(stateName(PrizeHolderLayout::TwoPrizes), {places[0], places[1]}),
         showingState(stateName(PrizeHolderLayout::ThreePrizes), {places[0], places[1], places[2]}),
         showingState(stateName(PrizeHolderLayout::FourPrizes), {places[0], places[1], places[2], places[3]})});
    return places;
}

void buildBubble(engine::TemplateInstance& made) {
    engine::GameObject& root = *made.root;
    auto* info = root.addComponent<BonusGiftInfoWidget>();
    addBlock(placeObject("Bubble", root, 0.0f, 0.0f), kBubbleWidth, kBubbleHeight, kBubble, 7);
    StateLayout* layout = nullptr;
    // The range expression runs once, before the first pass, so layout is already set when it is
    // read after the loop.
    for (engine::GameObject* place : addCellPlaces(root, layout))
        info->cells.emplace_back(place->getComponent<ui::Widget>());
    info->layout = layout;
    info->onePrizeTemplate = kTournamentPrizeCellTemplate;
}

}  // namespace

// Carries over the four amounts that have a picture in kPictures; other contents of the gift are
// not passed to the cells.
BonusGiftAmounts tournamentPrizeAmounts(const BonusGift& gift) {
    BonusGiftAmounts amounts;
    amounts.energy = gift.energy;
    amounts.crystals = gift.crystals;
    amounts.boosterSplit = BoostersBalanceReader::getBoosterQuantity(gift, Booster::Breakdown);
    amounts.boosterSupercharger = BoostersBalanceReader::getBoosterQuantity(gift, Booster::Supercharger);
    return amounts;
}

void registerTournamentPrizeCells(engine::ObjectTemplates& templates) {
    templates.registerTemplate(kTournamentPrizeCellTemplate, buildCell);
    templates.registerTemplate(TournamentPlayerRow::kInfoTemplate, buildBubble);
}

BonusGiftPrizeHolder& addTournamentPrizeHolder(engine::GameObject& parent, float x, float y) {
    engine::GameObject& root = placeObject("PrizeHolder", parent, x, y);
    auto* holder = root.addComponent<BonusGiftPrizeHolder>();
    StateLayout* layout = nullptr;
    for (engine::GameObject* place : addCellPlaces(root, layout)) {
        const auto made = engine::Engine::current().templates().instantiate(kTournamentPrizeCellTemplate, place);
        // A cell that could not be made is left out, so the list may be shorter than four and its
        // indexes need not match the places.
        if (made) holder->bonusGiftOnePrizes.emplace_back(made->root->getComponent<BonusGiftOnePrize>());
    }
    holder->layout = layout;
    return *holder;
}

// Call it after the holder's init, as displayRewards does, because the lookup goes by the kind
// each cell has at that moment. A cell whose kind has no child of that name keeps its former
// sprite reference.
void pointCellsAtTheirPictures(BonusGiftPrizeHolder& holder) {
    for (const engine::Ref<BonusGiftOnePrize>& entry : holder.bonusGiftOnePrizes) {
        BonusGiftOnePrize* cell = entry.get();
        if (!cell) continue;
        if (engine::GameObject* shown = cell->gameObject().find(std::string(stateName(cell->type()))))
            cell->spriteWidget = shown->getComponent<ui::Sprite>();
    }
}

}  // namespace bw
