/*
 * Builds the cell for one item of a block and switches its look. create() makes every part once
 * and groups the changeable ones into five state layouts; init() then picks one state in each and
 * sets the picture, the number and the button's item. The state ids come from the stateName
 * functions both when the layouts are built and when they are switched, so the two sides agree.
 * Setters whose part is missing skip it.
 */
#include "board_scene/item_info/merge_item_info_widget.h"

#include <string>

#include "core/resources/sprite_names.h"
#include "platform/engine/game_object.h"
#include "platform/ui/widget.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/widgets/gg_button.h"

namespace bw {

namespace {

constexpr int kTileSize = 150;
// The tile sits left of the cell's centre to make room for the arrow: its right edge is at -12 +
// 75 = 63, and the arrow takes 64 to 92, the edge of the cell.
constexpr float kTileX = -12.0f;
constexpr float kTileY = 12.0f;
constexpr int kIconSize = 130;
constexpr int kInfoSize = 52;
constexpr render::Color kTile = render::Color::fromBytes(236, 222, 196);
constexpr render::Color kActiveFrame = render::Color::fromBytes(110, 190, 90);
constexpr render::Color kInfoColor = render::Color::fromBytes(70, 140, 230);
constexpr render::Color kCreatorMark = render::Color::fromBytes(240, 190, 60);
constexpr render::Color kUnknownTile = render::Color::fromBytes(200, 190, 176);

// Adds a layout with two states: `on` lists onNode, `off` lists offNode or, when that is null,
// nothing, so that switching off only hides onNode. No state is chosen yet.
template <typename E>
StateLayout& addStates(engine::GameObject& widget, const char* name, E on, engine::GameObject& onNode, E off,
                       engine::GameObject* offNode) {
    auto* states = placeObject(name, widget, 0.0f, 0.0f).addComponent<StateLayout>();
    StateLayoutVariant shown;
    shown.id = std::string(stateName(on));
    shown.visibleNodes.push_back({&onNode});
    StateLayoutVariant hidden;
    hidden.id = std::string(stateName(off));
    if (offNode != nullptr) hidden.visibleNodes.push_back({offNode});
    states->variants = {std::move(shown), std::move(hidden)};
    // Has to follow the assignment, as the cache is built from the variants.
    states->rebuildCache();
    return *states;
}

void setState(const engine::Ref<StateLayout>& layout, std::string_view state) {
    if (StateLayout* states = layout.get()) states->setState(state);
}

}  // namespace

// The ids need to differ only within one enum, since each enum has a layout of its own.
std::string_view stateName(HasNextItemMode mode) {
    return mode == HasNextItemMode::HasNext ? "HasNext" : "NoNext";
}
std::string_view stateName(IsCreator mode) {
    return mode == IsCreator::Creator ? "Creator" : "Item";
}
std::string_view stateName(IsActiveItem mode) {
    return mode == IsActiveItem::Active ? "Active" : "Passive";
}
std::string_view stateName(HasInfo mode) {
    return mode == HasInfo::Info ? "Info" : "NoInfo";
}
std::string_view stateName(KnowItem mode) {
    return mode == KnowItem::IsKnown ? "IsKnown" : "NotKnown";
}

// The widget belongs to the new object under `parent`. Its look is settled only by init(), which
// must follow.
MergeItemInfoWidget& MergeItemInfoWidget::create(engine::GameObject& parent, int index) {
    engine::GameObject& object = placeObject("MergeItemInfoWidget-" + std::to_string(index), parent, 0.0f, 0.0f);
    // The cell keeps every widget the same size for the grid, whatever its states show.
    object.addComponent<ui::Widget>()->setSize(kWidth, kHeight);
    auto* widget = object.addComponent<MergeItemInfoWidget>();

    engine::GameObject& frame = placeObject("ActiveFrame", object, kTileX, kTileY);
    // 14 larger than the tile and one depth below it, so that a border of 7 shows on each side.
    addBlock(frame, kTileSize + 14, kTileSize + 14, kActiveFrame, 1);
    engine::GameObject& knownTile = placeObject("Tile", object, kTileX, kTileY);
    addBlock(knownTile, kTileSize, kTileSize, kTile, 2);
    // Same place and depth as the known tile, since the States-Known layout shows only one of the
    // two. The question mark is its child and comes and goes with it.
    engine::GameObject& unknownTile = placeObject("UnknownTile", object, kTileX, kTileY);
    addBlock(unknownTile, kTileSize, kTileSize, kUnknownTile, 2);
    addLabel(placeObject("Question", unknownTile, 0.0f, 0.0f), "?", 80, kPlainPaper, 3).setSize(kTileSize, 100);

    engine::GameObject& icon = placeObject("Icon", object, kTileX, kTileY);
    // A plain white block at first; setIconSprite gives it a picture or switches it off.
    widget->iconSprite = &addBlock(icon, kIconSize, kIconSize, render::Color::white(), 3);

    // Sits towards the tile's lower left, at depth 4 and so over the icon; the creator mark takes
    // the lower right.
    ui::Label& number =
        addLabel(placeObject("LevelNumber", object, kTileX - 48.0f, kTileY - 52.0f), "", 30, kPlainInk, 4);
    number.setSize(60, 40);
    number.setFont(render::FontFace::Bold);
    widget->labelNumber = &number;

    engine::GameObject& creator = placeObject("CreatorMark", object, kTileX + 56.0f, kTileY - 56.0f);
    addBlock(creator, 26, 26, kCreatorMark, 4);

    ui::Label& arrow = addLabel(placeObject("NextArrow", object, kWidth / 2.0f - 14.0f, kTileY), ">", 40, kPlainInk, 1);
    arrow.setSize(28, 50);
    arrow.setFont(render::FontFace::Bold);

    // Centred 10 inside the tile's top-right corner, at (53, 77); depth 5 puts it above the other
    // parts.
    GGButton& info =
        addTextButton(object, "InfoButton", kTileX + kTileSize / 2.0f - 10.0f, kTileY + kTileSize / 2.0f - 10.0f,
                      {kInfoSize, kInfoSize, kInfoColor, 34, render::Color::white(), 5, true}, "i");
    auto* infoButton = info.gameObject().addComponent<MergeItemInfoButton>();
    // start() hooks the click onto the button set by then, so the link is made right away.
    infoButton->button = &info;
    widget->infoButton = infoButton;

    widget->stateLayoutIsActive =
        &addStates(object, "States-IsActive", IsActiveItem::Active, frame, IsActiveItem::Passive, nullptr);
    widget->stateLayoutKnownItem =
        &addStates(object, "States-Known", KnowItem::IsKnown, knownTile, KnowItem::NotKnown, &unknownTile);
    widget->stateLayoutIsCreator =
        &addStates(object, "States-IsCreator", IsCreator::Creator, creator, IsCreator::Item, nullptr);
    widget->stateLayoutHasNextItem = &addStates(object, "States-HasNext", HasNextItemMode::HasNext, arrow.gameObject(),
                                                HasNextItemMode::NoNext, nullptr);
    // The node is the whole button object, so in the NoInfo state there is nothing to click.
    widget->stateLayoutHasInfo =
        &addStates(object, "States-HasInfo", HasInfo::Info, info.gameObject(), HasInfo::NoInfo, nullptr);
    return *widget;
}

void MergeItemInfoWidget::init(const DisplayConfig& config) {
    item_ = config.item;
    setIsCreatorLayout(config.isProductionItem);
    setIsActiveLayout(config.isActive);
    setIsNeedToShowInfoLayout(config.isNeedToShowInfo);
    // Looked up only for its chain, from which the arrow is decided. Without an item or a manager
    // the chain passed on is empty, as for an item that has no record.
    const MergeItemDependencyPtr dependency = config.item && DiscoveriesManager::hasInstance()
                                                  ? DiscoveriesManager::Instance().getItemDependency(config.item)
                                                  : nullptr;
    setHasNextItemLayout(dependency ? MergeInfoBlocks::chainOf(*dependency) : std::vector<MergeItemPtr>{},
                         config.item ? config.item->serializeId() : "", config.isLastIndexInRow, config.blockType);
    // An unknown item gets an empty name, which switches the icon off; a silhouette still needs
    // the real picture, as only its colour differs.
    setIconSprite(config.item && config.knownItemState != KnownItemState::NotKnown
                      ? sprite_names::item(config.item->groupId, config.item->level)
                      : std::string());
    setLevelNumber(config.item ? config.item->level : 0, config.blockType);
    // Comes after setIconSprite, which switches the icon on but leaves its colour alone; the tint
    // is chosen here.
    setKnownState(config.knownItemState);
    // The button gets the item whether or not the info state shows it.
    if (MergeItemInfoButton* button = infoButton.get()) button->setItem(config.item);
}

void MergeItemInfoWidget::setIsCreatorLayout(bool isCreator) {
    setState(stateLayoutIsCreator, stateName(isCreator ? IsCreator::Creator : IsCreator::Item));
}

void MergeItemInfoWidget::setIsActiveLayout(bool isActive) {
    setState(stateLayoutIsActive, stateName(isActive ? IsActiveItem::Active : IsActiveItem::Passive));
}

void MergeItemInfoWidget::setIsNeedToShowInfoLayout(bool showInfo) {
    setState(stateLayoutHasInfo, stateName(showInfo ? HasInfo::Info : HasInfo::NoInfo));
}

void MergeItemInfoWidget::setHasNextItemLayout(const std::vector<MergeItemPtr>& chain, std::string_view serializeId,
                                               bool isLastIndexInRow, MergeInfoBlockType type) {
    const bool hasNext = MergeInfoBlocks::hasNextItem(chain, serializeId, isLastIndexInRow, type);
    setState(stateLayoutHasNextItem, stateName(hasNext ? HasNextItemMode::HasNext : HasNextItemMode::NoNext));
}

void MergeItemInfoWidget::setIconSprite(std::string_view sprite) {
    ui::Sprite* icon = iconSprite.get();
    if (icon == nullptr) return;
    icon->setSprite(sprite);
    // An empty name hides the icon, and a later name brings it back.
    icon->gameObject().setActive(!sprite.empty());
}

void MergeItemInfoWidget::setLevelNumber(std::int32_t level, MergeInfoBlockType type) {
    if (ui::Label* label = labelNumber.get()) {
        // Levels count from 0 but are shown from 1, so level 0 reads 1. In the other blocks the
        // label is emptied.
        label->setText(type == MergeInfoBlockType::ThisElement ? std::to_string(level + 1) : std::string());
    }
}

void MergeItemInfoWidget::setKnownState(KnownItemState state) {
    // NextKnownItem counts as known here: it gets the normal tile and differs only in the icon's
    // tint.
    setState(stateLayoutKnownItem,
             stateName(state == KnownItemState::NotKnown ? KnowItem::NotKnown : KnowItem::IsKnown));
    ui::Sprite* icon = iconSprite.get();
    if (icon == nullptr) return;
    // Clears the icon as well, so that a picture set earlier doesn't stay on the unknown tile.
    if (state == KnownItemState::NotKnown) {
        icon->setSprite(std::string_view());
        icon->gameObject().setActive(false);
        return;
    }
    // White is set explicitly, so that a widget that was a silhouette gets its full colours back.
    // The icon isn't switched on here; that is left to setIconSprite.
    icon->setColor(state == KnownItemState::NextKnownItem ? kSilhouette : render::Color::white());
}

}  // namespace bw
