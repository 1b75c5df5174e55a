/*
 * Builds one league row as a small tree of game objects and later fills it with a player's data.
 * Both ways of making a row, the registered template and the direct create, go through buildRow,
 * which stores the children it makes in the component's references. The init method then writes
 * through those references, so it has an effect after the row has been built. Two state layouts
 * choose the plate and the badge by the names that stateName gives to the enum values.
 */
#include "events/magic_balls/screens/human_one_item.h"

#include <array>

#include "core/resources/sprite_names.h"
#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_templates.h"
#include "screens/sales/sale_screen_widgets.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/resources/global_icon_storage.h"

namespace bw {

namespace {

constexpr render::Color kSimplePlate = render::Color::fromBytes(250, 240, 220);
constexpr render::Color kHighlightedPlate = render::Color::fromBytes(255, 214, 120);
constexpr std::array<render::Color, 3> kBadges = {render::Color::fromBytes(240, 186, 40),
                                                  render::Color::fromBytes(190, 196, 206),
                                                  render::Color::fromBytes(214, 140, 80)};
constexpr float kPlaceX = -400.0f;
constexpr float kAvatarX = -300.0f;
constexpr float kNameX = -60.0f;
constexpr float kLevelX = 200.0f;
constexpr float kBallsX = 370.0f;

// The plate is 8 units lower than the row, 92 of 100, so rows stacked at the full row height keep
// a narrow gap between them.
engine::GameObject& addPlate(engine::GameObject& parent, const char* name, render::Color color) {
    engine::GameObject& plate = placeObject(name, parent, 0.0f, 0.0f);
    addBlock(plate, HumanOneItem::kWidth, HumanOneItem::kHeight - 8, color, 2);
    return plate;
}

ui::Label& addRowText(engine::GameObject& parent, const char* name, float x, int width, int fontSize) {
    return sale_widgets::addText(parent, name, x, 0.0f, width, HumanOneItem::kHeight - 20, fontSize);
}

// Expects an empty root that already carries the component, since it places new children and
// overwrites the row's references.
void buildRow(engine::GameObject& root, HumanOneItem& row) {
    engine::GameObject& simple = addPlate(root, "Simple", kSimplePlate);
    engine::GameObject& highlighted = addPlate(root, "Highlighted", kHighlightedPlate);
    row.playerTypeLayout =
        &sale_widgets::addStates(root, {{std::string(stateName(PlayerType::Simple)), {&simple}},
                                        {std::string(stateName(PlayerType::Highlighted)), {&highlighted}}});

    // The badges have a parent of their own, so the prize layout sits apart from the plate layout
    // on the root.
    engine::GameObject& badges = placeObject("PrizeType", root, kPlaceX, 0.0f);
    std::vector<std::pair<std::string, std::vector<engine::GameObject*>>> states;
    const std::array<PrizeType, 3> medals = {PrizeType::Top, PrizeType::Middle1, PrizeType::Middle2};
    for (std::size_t i = 0; i < medals.size(); ++i) {
        // The order of medals must match kBadges, because one index picks both: i = 0 joins
        // PrizeType::Top with the first colour.
        engine::GameObject& badge = placeObject(std::string(stateName(medals[i])), badges, 0.0f, 0.0f);
        addBlock(badge, 76, 76, kBadges[i], 3);
        states.push_back({std::string(stateName(medals[i])), {&badge}});
    }
    // Low has a state without objects: setState finds an entry for it, though there is no badge to
    // show.
    states.push_back({std::string(stateName(PrizeType::Low)), {}});
    row.prizeTypeLayout = &sale_widgets::addStates(badges, states);

    // The number shares the badge's x but hangs on the root, outside the badge states, so it does
    // not depend on the prize type.
    ui::Label& place = addRowText(root, "RateNumber", kPlaceX, 90, 44);
    place.setFont(render::FontFace::Bold);
    row.rateNumber = &place;
    row.avatar = &sale_widgets::addPicture(root, "Avatar", kAvatarX, 0.0f, 80, sprite_names::kAvatars[0]);
    ui::Label& name = addRowText(root, "PlayerName", kNameX, 360, 40);
    name.setFont(render::FontFace::Bold);
    row.playerName = &name;
    row.playerLevel = &addRowText(root, "PlayerLevel", kLevelX, 160, 36);
    ui::Label& balls = addRowText(root, "ItemsCollected", kBallsX, 150, 44);
    balls.setFont(render::FontFace::Bold);
    row.itemsCollected = &balls;
}

}  // namespace

void HumanOneItem::registerTemplate(engine::ObjectTemplates& templates) {
    templates.registerTemplate(kTemplate, [](engine::TemplateInstance& made) {
        buildRow(*made.root, *made.root->addComponent<HumanOneItem>());
    });
}

HumanOneItem& HumanOneItem::create(engine::GameObject& parent, float x, float y) {
    engine::GameObject& root = placeObject(kTemplate, parent, x, y);
    auto* row = root.addComponent<HumanOneItem>();
    buildRow(root, *row);
    return *row;
}

// Each reference is tested by itself, so a row that lacks one child still gets the rest. Level and
// balls arrive as finished text; a level of "12" becomes the translated word, a space and 12.
void HumanOneItem::init(std::int32_t place, std::string_view avatarSprite, const std::string& name,
                        const std::string& level, const std::string& balls, PrizeType prizeType,
                        PlayerType playerType) {
    if (ui::Label* label = rateNumber.get()) label->setText(std::to_string(place));
    if (ui::Sprite* picture = avatar.get()) picture->setSprite(avatarSprite);
    if (ui::Label* label = playerName.get()) label->setText(name);
    if (ui::Label* label = playerLevel.get()) label->setText(Translation::_("Level") + " " + level);
    if (ui::Label* label = itemsCollected.get()) label->setText(balls);
    if (StateLayout* states = prizeTypeLayout.get()) states->setState(prizeType);
    if (StateLayout* states = playerTypeLayout.get()) states->setState(playerType);
}

// Without the icon storage, or while its avatar list is empty, every index gives the first
// built-in sprite name.
std::string avatarSprite(std::int32_t index) {
    if (const GlobalIconStorage* icons = GlobalIconStorage::Instance(); icons && !icons->avatars.empty())
        return icons->getDefaultAvatar(index);
    return std::string(sprite_names::kAvatars[0]);
}

}  // namespace bw
