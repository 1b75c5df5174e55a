#include "item_art.h"

#include <map>
#include <stdexcept>

#include "core/resources/sprite_names.h"
#include "item_motifs.h"
#include "item_shapes.h"

namespace bw::art {

namespace {

// Chain, Producer and Consumable are drawn by a motif; the three chest kinds have their own
// functions and are the ones for which itemDrawing returns null.
enum class Kind { Chain, Producer, Consumable, GiftChest, WebChest, OpenChest };

// The table fills this by position, so the order of the fields matters. `named` is not owned: the
// map it points to must live as long as the table.
struct Style {
    Kind kind;
    Palette palette;
    // The chain's emblem, and the picture of its items without a drawing of their own.
    Motif motif;
    // Chests: the chain whose emblem they carry.
    std::string emblem;
    // The items' drawings by name, for a group whose levels name different things.
    const NamedMotifs* named = nullptr;
};

// Palettes with a name can serve several groups: a change to kTool shows in the tool chain, its
// gift chest and, through the emblem, its web chest.
const Palette kTool{{125, 150, 178}, {214, 128, 58}};
const Palette kToy{{255, 140, 180}, {255, 205, 225}};
const Palette kFlowerbed{{196, 102, 60}, {232, 67, 147}};
const Palette kPaint{{155, 89, 208}, {240, 196, 60}};
const Palette kFurniture{{176, 112, 60}, {230, 90, 80}};
const Palette kPlanks{{214, 160, 92}, {240, 210, 150}};
const Palette kClothes{{36, 178, 166}, {255, 255, 255}};
const Palette kFastFood{{236, 168, 80}, {226, 69, 60}};
const Palette kPastry{{232, 170, 70}, {255, 240, 200}};
const Palette kVegetables{{226, 60, 52}, {73, 184, 63}};

// Built on the first call and constant afterwards, so references into it stay valid. An emblem
// must be the id of a row whose motif is not null, because the chest drawings call that motif
// untested. A row with a null motif that is not a chest, such as "furniture-creator", needs every
// display name of its group in its named drawings.
const std::map<std::string, Style, std::less<>>& styles() {
    static const std::map<std::string, Style, std::less<>> table{
        {"tool", {Kind::Chain, kTool, hammer, "", &toolShapes()}},
        {"toy", {Kind::Chain, kToy, bear, "", &toyShapes()}},
        {"flowerbed", {Kind::Chain, kFlowerbed, flowerbedMotif, ""}},
        {"paint", {Kind::Chain, kPaint, openedJar, "", &paintShapes()}},
        {"furniture", {Kind::Chain, kFurniture, armchair, "", &furnitureShapes()}},
        {"planks", {Kind::Chain, kPlanks, planks, "", &planksShapes()}},
        {"clothes", {Kind::Chain, kClothes, tShirt, "", &clothesShapes()}},
        {"fastfood", {Kind::Chain, kFastFood, burger, "", &fastFoodShapes()}},
        {"pastry", {Kind::Chain, kPastry, croissant, "", &pastryShapes()}},
        {"vegetables", {Kind::Chain, kVegetables, tomato, "", &vegetablesShapes()}},
        {"toy-pile", {Kind::Producer, kToy, toyPileMotif, ""}},
        {"toy-creator", {Kind::Producer, {{236, 90, 150}, {255, 140, 180}}, shopMotif, ""}},
        {"furniture-creator", {Kind::Producer, {{150, 96, 52}, {230, 90, 80}}, nullptr, "", &furnitureCreatorShapes()}},
        {"toolbox-creator", {Kind::Producer, {{210, 56, 48}, {125, 150, 178}}, toolboxMotif, ""}},
        {"clothes-creator", {Kind::Producer, kClothes, nullptr, "", &clothesCreatorShapes()}},
        {"fastfoodpastry-creator",
         {Kind::Producer, {{240, 120, 40}, {226, 69, 60}}, nullptr, "", &foodCreatorShapes()}},
        {"vegetables-creator", {Kind::Producer, {{170, 120, 70}, {73, 184, 63}}, crateMotif, ""}},
        {"event-france-plane-creator", {Kind::Producer, {{90, 140, 220}, {230, 60, 70}}, plane, ""}},
        {"event-france-travel-essentials-item", {Kind::Chain, {{40, 70, 150}, {240, 200, 80}}, passport, ""}},
        {"event-france-sightseeings-creator", {Kind::Producer, {{150, 120, 90}, {240, 200, 80}}, tower, ""}},
        {"event-france-bags-creator", {Kind::Producer, {{200, 90, 60}, {250, 220, 120}}, suitcase, ""}},
        {"event-france-french-desserts-item", {Kind::Chain, {{240, 150, 190}, {255, 245, 230}}, macaron, ""}},
        {"event-france-fashion-item", {Kind::Chain, {{200, 40, 70}, {40, 40, 50}}, beret, ""}},
        {"event-france-filming-creator", {Kind::Producer, {{70, 70, 80}, {180, 180, 190}}, filmCamera, ""}},
        {"piggy", {Kind::Consumable, {{236, 110, 160}, {255, 214, 232}}, crystalMotif, ""}},
        {"piggy-creator", {Kind::Producer, {{246, 150, 180}, {250, 200, 60}}, piggyBank, ""}},
        {"piggy-gift-chest", {Kind::GiftChest, {{236, 110, 160}, {255, 214, 232}}, nullptr, "piggy-creator"}},
        {"energy", {Kind::Consumable, {{255, 200, 40}, {255, 236, 150}}, energyMotif, ""}},
        {"xp-item", {Kind::Consumable, {{70, 140, 255}, {150, 200, 255}}, xpMotif, ""}},
        {"crystal", {Kind::Consumable, {{60, 200, 230}, {200, 245, 255}}, crystalMotif, "", &crystalShapes()}},
        {"coins", {Kind::Consumable, {{245, 190, 30}, {255, 230, 120}}, coinMotif, ""}},
        {"chest-energy", {Kind::OpenChest, {{70, 130, 200}, {255, 210, 60}}, nullptr, "energy"}},
        {"chest-crystals", {Kind::OpenChest, {{120, 70, 170}, {60, 200, 230}}, nullptr, "crystal"}},
        {"chest-levelup", {Kind::OpenChest, {{200, 60, 70}, {70, 140, 255}}, nullptr, "xp-item"}},
        {"tools-gift-chest", {Kind::GiftChest, kTool, nullptr, "tool"}},
        {"furniture-gift-chest", {Kind::GiftChest, kFurniture, nullptr, "furniture"}},
        {"toy-gift-chest", {Kind::GiftChest, kToy, nullptr, "toy"}},
        {"clothes-gift-chest", {Kind::GiftChest, kClothes, nullptr, "clothes"}},
        {"pastry-gift-chest", {Kind::GiftChest, kPastry, nullptr, "pastry"}},
        {"vegetables-gift-chest", {Kind::GiftChest, kVegetables, nullptr, "vegetables"}},
        {"chest-web-tools", {Kind::WebChest, kTool, nullptr, "tool"}},
        {"chest-web-furniture", {Kind::WebChest, kFurniture, nullptr, "furniture"}},
        {"chest-web-toys", {Kind::WebChest, kToy, nullptr, "toy"}},
        {"chest-web-pastry", {Kind::WebChest, kPastry, nullptr, "pastry"}},
        {"chest-web-vegetables", {Kind::WebChest, kVegetables, nullptr, "vegetables"}},
        {"chest-web-clothes", {Kind::WebChest, kClothes, nullptr, "clothes"}},
    };
    return table;
}

// Throws on an unknown id, so a new item group needs a row in the table before its pictures can be
// added.
const Style& styleOf(const std::string& groupId) {
    const auto found = styles().find(groupId);
    if (found == styles().end()) throw std::runtime_error("no drawing style for item group " + groupId);
    return found->second;
}

// The emblem of a chain, small, at a point of the 100-unit box.
void emblem(Svg& svg, const std::string& chainId, float cx, float cy, float size) {
    const Style& style = styleOf(chainId);
    const float scale = size / 100.0f;
    svg.circle(cx, cy, size * 0.5f, "#fffaf0", style.palette.outline().hex(), 2.5f);
    // Centres the motif on (cx, cy) at 80% of the disc's diameter. For size 34 at (50, 66) the
    // scale is 0.272, the origin (36.4, 52.4) and the box 27.2 wide.
    svg.beginGroup(cx - 50.0f * scale * 0.8f, cy - 50.0f * scale * 0.8f, scale * 0.8f);
    // A fixed step keeps the emblem the same at every level of the chest.
    style.motif(svg, style.palette, {1, 2});
    svg.endGroup();
}

void chestBox(Svg& svg, const Palette& p, Step step, bool open) {
    const Rgb dark = p.outline();
    const Rgb gold{255, 200, 50};
    if (open) {
        svg.path(moveTo(14, 46) + lineTo(22, 18) + lineTo(78, 18) + lineTo(86, 46) + std::string(kClose),
                 body(svg, p.base.shade(-0.2f)), dark.hex(), 3);
        // The dark opening spans y = 38 to 54; the front, painted next from y = 46, covers its
        // lower half.
        svg.ellipse(50, 46, 36, 8, "#3a2414");
    } else {
        svg.path(moveTo(12, 48) + lineTo(12, 36) + quadTo(12, 16, 50, 16) + quadTo(88, 16, 88, 36) + lineTo(88, 48) +
                     std::string(kClose),
                 body(svg, p.base), dark.hex(), 3);
    }
    svg.rect(12, 46, 76, 42, 5, body(svg, p.base), dark.hex(), 3);
    // The straps show the level: one in the middle at x = 46 for level 0, two at 18 and 74 for
    // level 1, three at 18, 46 and 74 for level 2. The single strap is a separate case because the
    // spacing divides by bands - 1.
    const int bands = 1 + step.level;
    for (int i = 0; i < std::min(bands, 3); ++i) {
        const float x = bands == 1 ? 46.0f : 18.0f + static_cast<float>(i) * (56.0f / static_cast<float>(bands - 1));
        svg.rect(x, open ? 46.0f : 18.0f, 8, open ? 42.0f : 70.0f, 1, body(svg, gold), "#8a6a00", 1.5f);
    }
    svg.rect(12, 44, 76, 7, 2, body(svg, gold), "#8a6a00", 2);
}

void giftChest(Svg& svg, const Style& style, Step step) {
    chestBox(svg, style.palette, step, false);
    svg.path(moveTo(50, 18) + quadTo(30, 0, 28, 14) + quadTo(30, 24, 50, 18) + quadTo(70, 0, 72, 14) +
                 quadTo(70, 24, 50, 18) + std::string(kClose),
             "#e84393", "#7a1448", 2.5f);
    svg.rect(40, 56, 20, 22, 4, body(svg, {255, 200, 50}), "#8a6a00", 2.5f);
    svg.circle(50, 64, 3, "#5a4000");
    svg.rect(49, 64, 2, 8, 1, "#5a4000");
    emblem(svg, style.emblem, 24, 72, 24);
}

void webChest(Svg& svg, const Style& style, Step step) {
    // The palette is fixed, so web chests differ by their emblem and not by their style's own
    // colours.
    chestBox(svg, {{150, 140, 170}, {220, 220, 230}}, step, false);
    emblem(svg, style.emblem, 50, 66, 34);
    // A cobweb over the upper corner.
    for (int i = 0; i < 5; ++i) {
        // Angles run from 0.15 to 1.43 radians, measured from the leftward direction down around
        // the corner (90, 10). The rings below end on these two outer threads, so their constants
        // must change along with these.
        const float angle = 0.15f + static_cast<float>(i) * 0.32f;
        svg.line(90, 10, 90 - 60 * std::cos(angle), 10 + 60 * std::sin(angle), "#ffffff", 1.6f, 0.9f);
    }
    for (int ring = 1; ring <= 3; ++ring) {
        const float r = static_cast<float>(ring) * 17.0f;
        // The control point at 0.85 r on both axes puts the curve's middle about r from the
        // corner, so the ring looks like a circular arc.
        svg.path(moveTo(90 - r * std::cos(0.15f), 10 + r * std::sin(0.15f)) +
                     quadTo(90 - r * 0.85f, 10 + r * 0.85f, 90 - r * std::cos(1.43f), 10 + r * std::sin(1.43f)),
                 "none", "#ffffff", 1.6f, 0.9f);
    }
}

void openChest(Svg& svg, const Style& style, Step step) {
    const Style& content = styleOf(style.emblem);
    // The glow in the content's accent colour goes behind the chest, so it must be painted first.
    svg.circle(50, 40, 34, svg.radialGradient(content.palette.accent.shade(0.6f), content.palette.accent, 0.9f, 0.0f));
    chestBox(svg, style.palette, step, true);
    svg.beginGroup(22, 2, 0.56f);
    // The content uses its group's general motif, not a named drawing, and follows the chest's
    // level, unlike an emblem.
    content.motif(svg, content.palette, {step.level, 2});
    svg.endGroup();
}

// Works in cell units outside the item's scaled group, so the badge keeps its size at every level.
// In a cell of 100 the radius is 13 and the centre 85, which leaves 2 to the edge for the outline.
// Levels count from 0 and are shown from 1.
void badge(Svg& svg, Kind kind, int level, float cell) {
    const char* fill = kind == Kind::Producer ? "#2e9e4f" : kind == Kind::Consumable ? "#d4a000" : "#3b6fd8";
    const float r = cell * 0.13f;
    const float x = cell - r - 2.0f;
    const float y = cell - r - 2.0f;
    svg.circle(x, y, r, fill, "#ffffff", 2.5f);
    svg.text(x, y + r * 0.45f, r * 1.25f, "#ffffff", std::to_string(level + 1));
}

// A named drawing wins over the style's motif. The result is null when neither exists.
Motif drawingOf(const Style& style, const std::string& displayName) {
    if (style.named != nullptr) {
        const auto found = style.named->find(displayName);
        if (found != style.named->end()) return found->second;
    }
    return style.motif;
}

void itemPicture(Svg& svg, const std::string& groupId, const std::string& displayName, Step step, float cell) {
    const Style& style = styleOf(groupId);
    // Items grow with their level. With progress() at 0.5 the size is 0.81; a cell of 200 then
    // gives a scale of 1.62 and an offset of 19 on each side, which centres the picture.
    const float size = 0.66f + 0.30f * step.progress();
    const float scale = cell / 100.0f * size;
    const float offset = (cell - 100.0f * scale) * 0.5f;
    // The backdrops are sized from the cell, not from the scale, so they do not grow with the
    // item.
    if (style.kind == Kind::Producer)
        svg.circle(cell * 0.5f, cell * 0.5f, cell * 0.47f,
                   svg.radialGradient(style.palette.base.shade(0.75f), style.palette.base.shade(0.45f)),
                   style.palette.base.shade(0.2f).hex(), 3);
    if (style.kind == Kind::Consumable)
        svg.circle(cell * 0.5f, cell * 0.5f, cell * 0.48f,
                   svg.radialGradient(style.palette.accent.shade(0.5f), style.palette.accent, 0.8f, 0.0f));
    // The shadow lies at the foot of the scaled box, y = 96 of 100, and moves with the item's
    // size.
    svg.ellipse(cell * 0.5f, cell * 0.5f + 46.0f * scale, 34.0f * scale, 6.0f * scale, "#000000", "none", 0, 0.18f);
    svg.beginGroup(offset, offset, scale);
    switch (style.kind) {
        case Kind::GiftChest:
            giftChest(svg, style, step);
            break;
        case Kind::WebChest:
            webChest(svg, style, step);
            break;
        case Kind::OpenChest:
            openChest(svg, style, step);
            break;
        default:
            // Called without a null test: addItemPictures has already put the same group and name
            // through itemDrawing.
            drawingOf(style, displayName)(svg, style.palette, step);
            break;
    }
    if (style.kind != Kind::WebChest) sparkles(svg, step);
    svg.endGroup();
    badge(svg, style.kind, step.level, cell);
}

void missingPicture(Svg& svg, float cell) {
    svg.rect(cell * 0.12f, cell * 0.12f, cell * 0.76f, cell * 0.76f, cell * 0.14f, "#b8bcc4", "#6a707a", 3);
    svg.text(cell * 0.5f, cell * 0.66f, cell * 0.45f, "#ffffff", "?", "#6a707a", 3);
}

}  // namespace

// Null means a chest, which is drawn without a motif, and is not an error. An unknown group or a
// name without a drawing throws instead.
Motif itemDrawing(const std::string& groupId, const std::string& displayName) {
    const Style& style = styleOf(groupId);
    if (style.kind == Kind::GiftChest || style.kind == Kind::WebChest || style.kind == Kind::OpenChest) return nullptr;
    const Motif drawing = drawingOf(style, displayName);
    if (drawing == nullptr) throw std::runtime_error("no drawing for \"" + displayName + "\" of item group " + groupId);
    return drawing;
}

void addItemPictures(AtlasSheet& sheet, const std::vector<GroupLevels>& groups, int cellSize) {
    const auto cell = static_cast<float>(cellSize);
    for (const GroupLevels& group : groups) {
        const int levels = static_cast<int>(group.names.size());
        for (int level = 0; level < levels; ++level) {
            // Called only for its check; the result is dropped. A missing style or drawing thus
            // stops the run here, with the group named, before the picture is queued.
            itemDrawing(group.groupId, group.names[level]);
            // Captures copies of the id and name, since the drawing runs when the sheet is written
            // and `groups` may be gone by then.
            sheet.add(sprite_names::item(group.groupId, level),
                      [id = group.groupId, name = group.names[level], level, levels, cell](Svg& svg) {
                          itemPicture(svg, id, name, {level, levels}, cell);
                      });
        }
    }
    // Added after the loop, so the sheet holds this picture even when `groups` is empty.
    sheet.add(std::string(sprite_names::kMissingItem), [cell](Svg& svg) { missingPicture(svg, cell); });
}

}  // namespace bw::art
