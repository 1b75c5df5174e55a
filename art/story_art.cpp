/*
 * Builds the task icons, the portraits, the avatars and two badges from a few shared parts. Tables
 * of colours and styles feed two kinds of picture: an icon is a tinted disc with a motif on it,
 * and a face is put together by portrait from the colours, the hair style and the look. The public
 * functions walk these tables and give the sheet one drawing per result. The drawings hold copies
 * of their table entry, since the tables do not outlive the call, and go through scaled to fit the
 * cell.
 */
#include "story_art.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/resources/sprite_names.h"

namespace bw::art {
namespace {

// Each drawing paints a 100-unit box, scaled to the cell.
void scaled(Svg& svg, float cell, const std::function<void(Svg&)>& draw) {
    // A cell of 128 pixels gives a factor of 1.28. The drawing runs inside this group, so it must
    // close every group it opens itself, or the end below would close the wrong one.
    svg.beginGroup(0, 0, cell / 100.0f);
    draw(svg);
    svg.endGroup();
}

// One row of the icon table: the name is the sprite key without its "task_icons/" prefix, the
// colour tints the disc and its rim, and the motif is painted over them.
struct Icon {
    const char* name;
    Rgb colour;
    std::function<void(Svg&)> motif;
};

// Shared by the buildings, which differ just in their wall and roof colours. The eaves at y 50
// overlap the wall's top at 48, so no gap shows, and the door ends level with the wall at 76.
void roofMotif(Svg& svg, const char* wall, const char* roof) {
    svg.rect(30, 48, 40, 28, 2, wall, "#4a3a2a", 2);
    svg.path(moveTo(24, 50) + lineTo(50, 26) + lineTo(76, 50) + std::string(kClose), roof, "#4a3a2a", 2);
    svg.rect(45, 60, 10, 16, 1, "#6a4a30");
}

std::vector<Icon> icons() {
    return {
        {"garden",
         {120, 190, 90},
         [](Svg& s) {
             // The soil is drawn first, then flowers at x 32, 50 and 68, the middle one in yellow.
             s.ellipse(50, 66, 26, 10, "#7a5436");
             for (int i = 0; i < 3; ++i)
                 s.circle(32 + 18.0f * static_cast<float>(i), 52, 8, i == 1 ? "#f2c94c" : "#e5505a");
         }},
        {"bench",
         {200, 150, 90},
         [](Svg& s) {
             s.rect(24, 44, 52, 8, 2, "#c4803f", "#5a3a1a", 2);
             s.rect(24, 56, 52, 8, 2, "#c4803f", "#5a3a1a", 2);
             s.rect(28, 64, 6, 14, 1, "#46464c");
             s.rect(66, 64, 6, 14, 1, "#46464c");
         }},
        {"fence",
         {230, 220, 200},
         [](Svg& s) {
             for (int i = 0; i < 4; ++i)
                 s.rect(24 + 15.0f * static_cast<float>(i), 34, 8, 42, 2, "#f5f5f0", "#7a7060", 2);
             // The rail follows the posts so that it runs across them; it reaches from x 20 to 80,
             // past the outer posts at 24 and 77.
             s.rect(20, 46, 60, 6, 1, "#f5f5f0", "#7a7060", 1.5f);
         }},
        {"well",
         {110, 160, 210},
         [](Svg& s) {
             s.rect(30, 54, 40, 22, 3, "#aaa096", "#4a4440", 2);
             s.path(moveTo(26, 40) + lineTo(50, 26) + lineTo(74, 40) + std::string(kClose), "#b04a3a", "#4a2a20", 2);
             // The posts join the eaves at y 40 to the well's upper edge at 54.
             s.line(34, 40, 34, 54, "#82583a", 4);
             s.line(66, 40, 66, 54, "#82583a", 4);
         }},
        {"shed", {200, 120, 90}, [](Svg& s) { roofMotif(s, "#c8785a", "#5a785a"); }},
        {"lamps",
         {250, 210, 110},
         [](Svg& s) {
             // The pole starts at y 40, inside the lamp's circle, which is drawn next and hides
             // its end.
             s.line(50, 40, 50, 80, "#3c4048", 5);
             s.circle(50, 34, 12, "#ffde78", "#8a6a20", 2);
         }},
        {"pond",
         {90, 170, 220},
         [](Svg& s) {
             s.ellipse(50, 58, 30, 16, "#5fb4e6", "#2a6fa0", 2);
             s.ellipse(42, 56, 8, 4, "#4f9f3c");
         }},
        {"kiosk", {240, 130, 170}, [](Svg& s) { roofMotif(s, "#faf0dc", "#e66e96"); }},
        {"meadow",
         {170, 200, 110},
         [](Svg& s) {
             for (int i = 0; i < 5; ++i) {
                 // Stems stand at x 26, 38, 50, 62 and 74, with blue flowers on the odd ones.
                 const float x = 26 + 12.0f * static_cast<float>(i);
                 s.line(x, 76, x, 52, "#3f7f2c", 3);
                 s.circle(x, 50, 6, i % 2 ? "#6e78e6" : "#fafafa", "#4a4a6a", 1);
             }
         }},
        {"gazebo", {90, 160, 150}, [](Svg& s) { roofMotif(s, "#fffaf0", "#50968c"); }},
        {"corner_house", {240, 220, 140}, [](Svg& s) { roofMotif(s, "#f6e296", "#785a40"); }},
        {"trees",
         {80, 150, 80},
         [](Svg& s) {
             s.rect(46, 56, 8, 22, 2, "#7a5434");
             s.circle(50, 44, 20, "#54a046", "#2a5a24", 2);
         }},
        {"day",
         {250, 200, 80},
         [](Svg& s) {
             s.circle(50, 50, 16, "#ffe27a", "#b08020", 2);
             for (int i = 0; i < 8; ++i) {
                 // 0.785398 is a quarter of pi, so eight rays make the full circle. Ray 0 runs
                 // from (72, 50) to (80, 50), and all leave 6 units between themselves and the
                 // sun's radius of 16.
                 const float a = static_cast<float>(i) * 0.785398f;
                 s.line(50 + 22 * std::cos(a), 50 + 22 * std::sin(a), 50 + 30 * std::cos(a), 50 + 30 * std::sin(a),
                        "#e0a020", 4);
             }
         }},
    };
}

// Describes one person for portrait. The id serves just to form a sprite key, so it may stay empty
// where the key comes from elsewhere, as for the avatars. The hair style also decides on the
// moustache and the glasses.
struct Character {
    const char* id;
    Rgb skin;
    Rgb hair;
    Rgb shirt;
    enum class Hair { Young, Ponytail, Bun, Tufts } hair_style;
};

// Alice's skin, hair and dress, the colours of her figure on the map (src/tools/skeleton_art).
constexpr Rgb kSkin{248, 208, 176};
constexpr Rgb kAliceHair{176, 84, 40};
constexpr Rgb kAliceDress{40, 150, 150};

// Paints a bust from back to front: background, shoulders, head, hair, eyes, cheeks, moustache,
// mouth and glasses. The look is compared as text, and a word other than "happy" or "surprised"
// gives the neutral face; "default" has no branch of its own.
void portrait(Svg& svg, const Character& who, const std::string& look) {
    svg.rect(0, 0, 100, 100, 14, svg.linearGradient({250, 240, 222}, {232, 214, 190}));
    svg.path(moveTo(14, 100) + quadTo(50, 58, 86, 100) + std::string(kClose), who.shirt.hex(),
             who.shirt.shade(-0.4f).hex(), 1.5f);
    svg.circle(50, 46, 24, who.skin.hex(), who.skin.shade(-0.35f).hex(), 1.5f);
    if (who.hair_style == Character::Hair::Bun) {
        // The bun goes first so that the hair below overlaps its lower part. That path returns to
        // its starting point, so it needs no closing command.
        svg.circle(50, 18, 9, who.hair.hex(), who.hair.shade(-0.3f).hex(), 1.0f);
        svg.path(moveTo(26, 46) + quadTo(26, 20, 50, 22) + quadTo(74, 20, 74, 46) + quadTo(64, 30, 50, 30) +
                     quadTo(36, 30, 26, 46),
                 who.hair.hex(), who.hair.shade(-0.3f).hex(), 1.0f);
    } else if (who.hair_style == Character::Hair::Tufts) {
        // Two tufts at the sides of the head leave its top bare.
        svg.circle(28, 42, 7, who.hair.hex(), who.hair.shade(-0.3f).hex(), 1.0f);
        svg.circle(72, 42, 7, who.hair.hex(), who.hair.shade(-0.3f).hex(), 1.0f);
    } else {
        // Young and Ponytail share the cap of hair below; the tail and its band in the shirt's
        // colour are added first and lie behind it. A new style without its own branch would also
        // get this cap.
        if (who.hair_style == Character::Hair::Ponytail) {
            svg.ellipse(80, 40, 9, 16, who.hair.hex(), who.hair.shade(-0.3f).hex(), 1.0f);
            svg.circle(73, 28, 4, who.shirt.shade(0.5f).hex(), who.shirt.shade(-0.3f).hex(), 1.0f);
        }
        svg.path(moveTo(26, 44) + quadTo(28, 16, 50, 18) + quadTo(74, 16, 74, 44) + quadTo(62, 28, 26, 44),
                 who.hair.hex(), who.hair.shade(-0.3f).hex(), 1.0f);
    }
    const bool happy = look == "happy";
    const bool surprised = look == "surprised";
    if (happy) {
        // Closed, smiling eyes: each arc has its control point above its ends, so it bends
        // upwards.
        svg.path(moveTo(38, 46) + quadTo(42, 41, 46, 46), "none", "#2a2a2a", 2.5f);
        svg.path(moveTo(54, 46) + quadTo(58, 41, 62, 46), "none", "#2a2a2a", 2.5f);
    } else {
        svg.circle(42, 45, surprised ? 3.5f : 2.8f, "#2a2a2a");
        svg.circle(58, 45, surprised ? 3.5f : 2.8f, "#2a2a2a");
    }
    svg.circle(36, 54, 4, "#f0a0a0", "none", 0, 0.6f);
    svg.circle(64, 54, 4, "#f0a0a0", "none", 0, 0.6f);
    if (who.hair_style == Character::Hair::Tufts) {
        // The lip-shaped path goes up over the middle and back a little lower, which leaves a thin
        // crescent. It is painted before the mouth, so the mouth stays visible.
        svg.path(moveTo(40, 56) + quadTo(50, 50, 60, 56) + quadTo(50, 54, 40, 56), who.hair.shade(-0.1f).hex(),
                 who.hair.shade(-0.4f).hex(), 1.0f);
    }
    if (surprised) {
        svg.ellipse(50, 61, 4, 5, "#7a2a2a");
    } else {
        // A quadratic curve reaches half way to its control point, so the happy smile dips to y
        // 61.5 and the neutral one to 59.5, from ends at 57.
        svg.path(moveTo(42, 57) + quadTo(50, happy ? 66 : 62, 58, 57), "none", "#7a2a2a", 2.5f);
    }
    if (who.hair_style == Character::Hair::Tufts) {
        // The lenses share their centres with the eyes, and the bridge spans the gap from 49 (42 +
        // 7) to 51 (58 - 7). Moving the eyes means moving all three.
        svg.circle(42, 45, 7, "none", "#5a5a60", 1.5f);
        svg.circle(58, 45, 7, "none", "#5a5a60", 1.5f);
        svg.line(49, 45, 51, 45, "#5a5a60", 1.5f);
    }
}

}  // namespace

void addTaskIcons(AtlasSheet& sheet, int cellSize) {
    const float cell = static_cast<float>(cellSize);
    for (const Icon& icon : icons()) {
        // The outer lambda copies the icon because the table is a temporary that lasts for this
        // loop. The inner one may refer to that copy, as scaled calls it before returning.
        sheet.add(std::string("task_icons/") + icon.name, [icon, cell](Svg& svg) {
            scaled(svg, cell, [&icon](Svg& s) {
                s.circle(50, 52, 44, s.radialGradient(icon.colour.shade(0.45f), icon.colour),
                         icon.colour.shade(-0.5f).hex(), 3);
                icon.motif(s);
            });
        });
    }
}

void addPortraits(AtlasSheet& sheet, int cellSize) {
    const float cell = static_cast<float>(cellSize);
    // Hair and clothes as their figures on the map wear them.
    const std::vector<Character> cast{
        {"hero", kSkin, kAliceHair, kAliceDress, Character::Hair::Ponytail},
        {"granny", {240, 200, 170}, {200, 200, 210}, {130, 80, 150}, Character::Hair::Bun},
        {"grandpa", {230, 190, 160}, {240, 240, 240}, {140, 100, 60}, Character::Hair::Tufts},
    };
    for (const Character& who : cast) {
        // Each look becomes a std::string that the drawing can copy. Three people with three looks
        // make nine pictures, with keys such as "portraits/granny_happy".
        for (const std::string look : {"default", "happy", "surprised"}) {
            sheet.add(std::string("portraits/") + who.id + "_" + look,
                      [who, look, cell](Svg& svg) { scaled(svg, cell, [&](Svg& s) { portrait(s, who, look); }); });
        }
    }
}

void addTaskPortraits(AtlasSheet& sheet, int cellSize) {
    const float cell = static_cast<float>(cellSize);
    // In the order of the board task heroes.
    const std::vector<Character> cast{
        {"task_main", kSkin, kAliceHair, kAliceDress, Character::Hair::Ponytail},
        {"task_mom", {240, 200, 170}, {120, 70, 40}, {220, 120, 150}, Character::Hair::Bun},
        {"task_businessman", {226, 186, 150}, {60, 50, 44}, {70, 80, 110}, Character::Hair::Young},
        {"task_cafe_worker", {236, 196, 160}, {190, 120, 60}, {230, 170, 80}, Character::Hair::Bun},
        {"task_hair_salon", {244, 210, 180}, {170, 60, 110}, {150, 100, 200}, Character::Hair::Young},
        {"task_fair_seller", {214, 170, 130}, {90, 60, 40}, {200, 80, 70}, Character::Hair::Tufts},
        {"task_teacher", {236, 200, 168}, {200, 200, 206}, {90, 140, 110}, Character::Hair::Bun},
    };
    for (const Character& who : cast) {
        // These people have one look, so the key is the bare id, as in "portraits/task_mom", with
        // no look added.
        sheet.add(std::string("portraits/") + who.id,
                  [who, cell](Svg& svg) { scaled(svg, cell, [&](Svg& s) { portrait(s, who, "default"); }); });
    }
}

void addAvatars(AtlasSheet& sheet, int cellSize) {
    const float cell = static_cast<float>(cellSize);
    // Avatar 0 waits under a social photo: a plain figure on its own.
    sheet.add(std::string(sprite_names::kAvatars[0]), [cell](Svg& svg) {
        // Drawn by hand rather than by portrait, in one colour and without a face.
        scaled(svg, cell, [](Svg& s) {
            s.rect(0, 0, 100, 100, 14, s.linearGradient({214, 222, 232}, {182, 194, 210}));
            s.path(moveTo(16, 100) + quadTo(50, 60, 84, 100) + std::string(kClose), "#8a98ac", "#66748a", 1.5f);
            s.circle(50, 44, 22, "#8a98ac", "#66748a", 1.5f);
        });
    });
    const std::vector<Character> players{
        {"", {240, 200, 168}, {70, 50, 40}, {220, 110, 70}, Character::Hair::Young},
        {"", {214, 170, 130}, {30, 26, 24}, {110, 90, 200}, Character::Hair::Ponytail},
        {"", {246, 212, 184}, {230, 190, 90}, {70, 160, 110}, Character::Hair::Bun},
        {"", {190, 140, 104}, {40, 30, 26}, {230, 180, 60}, Character::Hair::Young},
        {"", {248, 214, 190}, {200, 90, 50}, {60, 130, 200}, Character::Hair::Ponytail},
        {"", {160, 112, 80}, {24, 20, 20}, {200, 80, 120}, Character::Hair::Bun},
        {"", {236, 196, 160}, {150, 150, 156}, {90, 120, 70}, Character::Hair::Tufts},
        {"", {226, 180, 140}, {120, 70, 150}, {240, 130, 90}, Character::Hair::Young},
    };
    for (std::size_t i = 0; i < players.size(); ++i) {
        const Character& who = players[i];
        // Slot 0 is taken by the plain figure, so player i gets name i + 1. The eight players need
        // nine names in kAvatars; a new player needs a new name there, or the index runs past the
        // end.
        sheet.add(std::string(sprite_names::kAvatars[i + 1]),
                  [who, cell](Svg& svg) { scaled(svg, cell, [&](Svg& s) { portrait(s, who, "happy"); }); });
    }
    sheet.add(std::string(sprite_names::kOnlineSticker), [cell](Svg& svg) {
        scaled(svg, cell, [](Svg& s) {
            // The white stroke is centred on the radius of 40, so the badge reaches 44 units out
            // and the green shows up to 36.
            s.circle(50, 50, 40, s.radialGradient({150, 236, 130}, {60, 180, 70}), "#ffffff", 8);
        });
    });
    sheet.add(std::string(sprite_names::kLevelBadge), [cell](Svg& svg) {
        scaled(svg, cell, [](Svg& s) {
            // The first corner is the top point, 46 units above the star's centre (50, 52). The
            // loop therefore starts at 1 and adds the other nine.
            std::string star = moveTo(50, 6);
            for (int i = 1; i < 10; ++i) {
                // Corners are a fifth of pi, or 36 degrees, apart, counted from straight up. Odd
                // ones lie on the inner radius of 22 and even ones on the outer of 46: corner 1
                // comes to about (62.9, 34.2).
                const float a = -1.5708f + static_cast<float>(i) * 0.628319f;
                const float r = i % 2 == 1 ? 22.0f : 46.0f;
                star += lineTo(50 + r * std::cos(a), 52 + r * std::sin(a));
            }
            s.path(star + std::string(kClose), s.radialGradient({255, 230, 120}, {236, 170, 40}), "#9a6a10", 3);
        });
    });
}

}  // namespace bw::art
