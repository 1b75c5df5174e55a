/*
 * Draws the pictures of the events and queues them on a sheet under names grouped by a folder-like
 * prefix. Unlike drawings given to addScaled, these take parameters such as a level or colours, so
 * each is wrapped in a lambda for AtlasSheet::add and opens its own group that scales a 100-unit
 * design to the cell. The lambdas run only when the sheet is written, after addEventPictures has
 * returned, so whatever they capture must still be valid then. Each group or rotation opened in a
 * drawing is closed in it, which keeps the transforms from leaking into the next picture.
 */
#include "event_art.h"

#include <fmt/format.h>

#include <string>

#include "svg.h"

namespace bw::art {

namespace {

// The cake's plant: a pot, then a stem that rises with the levels, leaves from level 2, a bud from 6, petals
// opening from 9 and a full bloom with a cake-topper cherry at 12.
void plant(Svg& svg, float size, int level) {
    const float s = size / 100.0f;
    svg.beginGroup(0, 0, s);
    svg.path("M30 78 L70 78 L64 96 L36 96 Z", "#c8703c", "#7a3e1a", 2);
    svg.rect(27, 72, 46, 8, 3, "#d88450", "#7a3e1a", 2);
    svg.ellipse(50, 74, 19, 3, "#5a3a20");
    // The stem's tip climbs from the soil at y = 72 by 4.2 a level, reaching 21.6 at level 12.
    // Bud, petals and cherry are placed from it.
    const float top = 72.0f - 4.2f * static_cast<float>(level);
    if (level > 0) svg.line(50, 72, 50, top, "#4a9a3a", 4);
    // Integer division gives one more leaf every second level, up to five at level 10. A new leaf
    // opens almost at the tip: leaf 2 sits at y = 55, and level 4 puts the tip at 55.2.
    for (int leaf = 1; leaf <= level / 2 && leaf <= 5; ++leaf) {
        const float y = 72.0f - 8.5f * static_cast<float>(leaf);
        const float side = leaf % 2 == 0 ? 1.0f : -1.0f;
        svg.ellipse(50 + side * 9, y, 8, 3.5f, "#6cc04a", "#3a7a2a", 1);
    }
    if (level >= 6) {
        // Zero for levels 6 to 8, which skips the petal loop and leaves a bare bud; then 3, 5, 7
        // and 9. At level 12 the upright petal reaches y = 21.6 - 9 - 10 = 2.6, close to the
        // cell's top edge, where the sheet clips.
        const float bloom = level >= 9 ? 3.0f + 2.0f * static_cast<float>(level - 9) : 0.0f;
        for (int petal = 0; petal < 6 && bloom > 0; ++petal) {
            svg.beginRotation(60.0f * static_cast<float>(petal), 50, top);
            svg.ellipse(50, top - bloom, bloom * 0.7f + 2, bloom + 1, "#ff9ac0", "#c0507a", 1);
            svg.endGroup();
        }
        // Painted after the petals so that it covers their inner ends.
        svg.circle(50, top, 5.0f + 0.4f * static_cast<float>(level - 6), "#ffd84a", "#b08a10", 1.5f);
    }
    if (level == 12) svg.circle(50, top - 2, 3, "#e83a3a");
    svg.endGroup();
}

// A wrapped gift, its ribbon coloured by its rank.
void gift(Svg& svg, float size, const char* box, const char* ribbon) {
    const float s = size / 100.0f;
    svg.beginGroup(0, 0, s);
    svg.rect(16, 38, 68, 54, 6, box, "#5a3a20", 3);
    svg.rect(10, 28, 80, 16, 5, box, "#5a3a20", 3);
    // One strip from y = 28 to 92 crosses both lid and box, so it must follow them; the bow's
    // loops start at its top.
    svg.rect(44, 28, 12, 64, 0, ribbon);
    svg.path("M50 28 C38 10 22 16 30 28 Z M50 28 C62 10 78 16 70 28 Z", ribbon, "#5a3a20", 2);
    svg.endGroup();
}

// A five-petal flower, the holiday's currency.
void flower(Svg& svg, float size) {
    const float s = size / 100.0f;
    svg.beginGroup(0, 0, s);
    for (int petal = 0; petal < 5; ++petal) {
        // Five turns of 72 degrees close the circle. The petals stop 2 short of the centre, under
        // the disc of radius 14 painted last.
        svg.beginRotation(72.0f * static_cast<float>(petal), 50, 50);
        svg.ellipse(50, 28, 14, 20, "#ff8ab0", "#b8406a", 2);
        svg.endGroup();
    }
    svg.circle(50, 50, 14, "#ffd84a", "#b08a10", 2);
    svg.endGroup();
}

// The summer sticker: a sun over a wave.
void summerSticker(Svg& svg, float size) {
    const float s = size / 100.0f;
    svg.beginGroup(0, 0, s);
    svg.circle(50, 50, 44, "#8fd4f0", "#2f7aa0", 3);
    for (int ray = 0; ray < 8; ++ray) {
        // The pivot is the sun's centre, (50, 40), so the rays stay at an even distance: bases 16
        // out, tips 26 out, around a disc of radius 13.
        svg.beginRotation(45.0f * static_cast<float>(ray), 50, 40);
        svg.path("M50 14 L55 24 L45 24 Z", "#ffb020");
        svg.endGroup();
    }
    svg.circle(50, 40, 13, "#ffd040", "#c08010", 2);
    svg.path("M10 66 C24 56 36 76 50 66 C64 56 76 76 90 66 L86 80 C70 92 30 92 14 80 Z", "#2f9ad0", "#1a5a80", 2);
    svg.endGroup();
}

// A magic ball of the league: a violet sphere with a gold star inside and its shine.
void magicBall(Svg& svg, float size) {
    const float s = size / 100.0f;
    svg.beginGroup(0, 0, s);
    svg.circle(50, 52, 42, "#7a4ee0", "#3e2290", 3);
    svg.circle(50, 52, 30, "#9a76f2");
    svg.path("M50 30 L56 45 L72 46 L60 56 L64 72 L50 63 L36 72 L40 56 L28 46 L44 45 Z", "#ffd84a", "#b08a10", 2);
    svg.ellipse(34, 32, 10, 6, "#f2ecff");
    svg.endGroup();
}

// The Paris trip: the tower against an evening sky, a plane passing by.
void parisPicture(Svg& svg, float size) {
    const float s = size / 100.0f;
    svg.beginGroup(0, 0, s);
    svg.circle(50, 50, 46, svg.linearGradient({120, 170, 240}, {250, 200, 170}), "#2c3a78", 3);
    svg.path("M50 14 L55 44 L62 64 L76 90 L60 90 Q50 74 40 90 L24 90 L38 64 L45 44 Z", "#5a4a6a", "#2c2438", 2);
    // The two decks lie across the tower where its outline bends, at y = 64 and y = 44, so they
    // follow any change to that path.
    svg.rect(38, 60, 24, 5, 1, "#f0c060", "#2c2438", 1);
    svg.rect(42, 42, 16, 4, 1, "#f0c060", "#2c2438", 1);
    svg.path("M14 30 L30 26 L34 20 L37 21 L35 27 L44 26 L44 29 L35 30 L37 36 L34 37 L30 31 L14 33 Z", "#ffffff",
             "#2c3a78", 1.2f);
    svg.endGroup();
}

// A tournament's prize chest, its bands coloured by its rank.
void tournamentChest(Svg& svg, float size, const char* wood, const char* band) {
    const float s = size / 100.0f;
    svg.beginGroup(0, 0, s);
    svg.rect(12, 46, 76, 44, 6, wood, "#4a2a10", 3);
    svg.path("M12 48 Q12 20 50 20 Q88 20 88 48 Z", wood, "#4a2a10", 3);
    svg.rect(12, 44, 76, 8, 0, band, "#4a2a10", 2);
    svg.rect(26, 22, 8, 68, 0, band);
    svg.rect(66, 22, 8, 68, 0, band);
    svg.rect(42, 40, 16, 20, 3, band, "#4a2a10", 2);
    svg.endGroup();
}

// The small prize of every place from 11 on: a tied pouch.
void tournamentPouch(Svg& svg, float size) {
    const float s = size / 100.0f;
    svg.beginGroup(0, 0, s);
    svg.path("M30 40 Q14 88 50 90 Q86 88 70 40 Z", "#c9b48a", "#5a4a2a", 3);
    svg.path("M34 40 L30 24 L42 32 L50 20 L58 32 L70 24 L66 40 Z", "#d8c49a", "#5a4a2a", 3);
    // The tie covers the seam at y = 40 where the neck meets the bag.
    svg.rect(32, 38, 36, 7, 3, "#8a4a2a");
    svg.endGroup();
}

// The weekend tournament's cup.
void tournamentCup(Svg& svg, float size) {
    const float s = size / 100.0f;
    svg.beginGroup(0, 0, s);
    // The handles are open strokes painted before the bowl, which then overlaps their joints.
    svg.path("M24 24 Q8 24 12 40 Q16 54 32 54", "none", "#b07810", 6);
    svg.path("M76 24 Q92 24 88 40 Q84 54 68 54", "none", "#b07810", 6);
    svg.path("M24 14 L76 14 Q76 60 50 64 Q24 60 24 14 Z", "#ffd040", "#b07810", 3);
    svg.rect(44, 62, 12, 14, 0, "#e0a820", "#b07810", 2);
    svg.rect(30, 76, 40, 12, 4, "#8a5a2a", "#4a2a10", 2);
    svg.text(50, 48, 30, "#ffffff", "1", "#b07810", 2);
    svg.endGroup();
}

}  // namespace

// `cellSize` must match the sheet's own, since the sheet clips every picture to that size.
void addEventPictures(AtlasSheet& sheet, int cellSize) {
    const auto size = static_cast<float>(cellSize);
    for (int level = 0; level <= 12; ++level) {
        sheet.add(fmt::format("grow_up/plant_{}", level), [size, level](Svg& svg) { plant(svg, size, level); });
    }
    const char* ribbons[] = {"#e84a3a", "#3a8ae8", "#e8b020"};
    for (int i = 0; i < 3; ++i) {
        // The capture copies the pointer to a string literal, which outlives the local array it
        // came from.
        sheet.add(fmt::format("grow_up/gift_{}", i),
                  [size, ribbon = ribbons[i]](Svg& svg) { gift(svg, size, "#f6e2b0", ribbon); });
        sheet.add(fmt::format("holiday/gift_{}", i),
                  [size, ribbon = ribbons[i]](Svg& svg) { gift(svg, size, "#bfe8f6", ribbon); });
    }
    sheet.add("holiday/flower", [size](Svg& svg) { flower(svg, size); });
    sheet.add("holiday/sticker_summer", [size](Svg& svg) { summerSticker(svg, size); });
    sheet.add("magic_balls/ball", [size](Svg& svg) { magicBall(svg, size); });
    sheet.add("travel/paris", [size](Svg& svg) { parisPicture(svg, size); });
    // Static because the chest lambdas keep a pointer to a row, not a copy of it, and read it when
    // the sheet is written. Each row is the wood's colour, then the bands'; level 1 takes row 0.
    static constexpr const char* bands[][2] = {
        {"#b07040", "#c0c8d0"}, {"#a05a30", "#e0a860"}, {"#8a4a8a", "#e8e8f0"}, {"#c03030", "#ffd040"}};
    for (int level = 1; level <= 4; ++level) {
        const auto* colours = bands[level - 1];
        sheet.add(fmt::format("tournament/chest_{}", level),
                  [size, colours](Svg& svg) { tournamentChest(svg, size, colours[0], colours[1]); });
    }
    sheet.add("tournament/chest_default", [size](Svg& svg) { tournamentPouch(svg, size); });
    sheet.add("tournament/cup", [size](Svg& svg) { tournamentCup(svg, size); });
}

}  // namespace bw::art
