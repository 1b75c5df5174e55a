/*
 * Paints the promotion's button faces, card and views in a 100-unit box and registers them through
 * addScaled. Most pictures are layered from shared helpers: sky fills the background, scrollPaper
 * lays a sheet on it, and feather draws the same quill at any place, size and colour. Later calls
 * paint over earlier ones, so each view begins with its sky and ends with its foreground.
 */
#include "promo_art.h"

#include <string>

#include "core/resources/promo_sprite_names.h"
#include "svg.h"

namespace bw::art {

namespace {

constexpr Rgb kInk{46, 38, 92};
constexpr Rgb kPaper{252, 244, 222};

// A feather from its tip (x, y) down to its quill, leaning right.
void feather(Svg& svg, float x, float y, float scale, Rgb vane) {
    // The group puts the feather's tip at the origin, so the numbers below are relative to it. It
    // has to be closed at the end, or whatever the caller draws next would be moved and scaled
    // too.
    svg.beginGroup(x, y, scale);
    svg.path(moveTo(0, 0) + cubicTo(26, 14, 30, 48, 10, 74) + cubicTo(2, 50, -8, 24, 0, 0) + std::string(kClose),
             svg.linearGradient(vane.shade(0.35f), vane), vane.shade(-0.4f).hex(), 1.5f);
    // The quill runs to y 90, past the vane's end at 74, so a feather is 90 times its scale high:
    // at 0.85 from y 14 it ends at 90.5.
    svg.path(moveTo(1, 4) + cubicTo(12, 30, 12, 56, 8, 90), "none", kPaper.hex(), 2.2f);
    for (int barb = 0; barb < 5; ++barb) {
        // Barbs start at y 16, 27, 38, 49 and 60, and each rises 6 units to the right.
        const float by = 16.0f + static_cast<float>(barb) * 11.0f;
        svg.line(6, by, 20, by - 6, vane.shade(-0.3f).hex(), 1.2f, 0.7f);
    }
    svg.endGroup();
}

void gameCards(Svg& svg) {
    svg.circle(50, 50, 47, svg.radialGradient({120, 200, 255}, {40, 110, 210}), "#ffffff", 3);
    svg.beginRotation(-12, 50, 50);
    svg.rect(24, 26, 34, 46, 6, svg.linearGradient({255, 200, 90}, {240, 140, 40}), "#ffffff", 2.5f);
    svg.endGroup();
    svg.beginRotation(10, 50, 50);
    svg.rect(42, 28, 34, 46, 6, svg.linearGradient({140, 230, 120}, {60, 170, 70}), "#ffffff", 2.5f);
    // The star is drawn before the group closes, so it tilts by 10 degrees together with its card.
    svg.path(moveTo(59, 40) + lineTo(62, 48) + lineTo(70, 48) + lineTo(64, 53) + lineTo(66, 61) + lineTo(59, 56) +
                 lineTo(52, 61) + lineTo(54, 53) + lineTo(48, 48) + lineTo(56, 48) + std::string(kClose),
             "#ffffff");
    svg.endGroup();
}

void quillfenButton(Svg& svg) {
    svg.circle(50, 50, 47, svg.radialGradient({200, 170, 255}, {110, 70, 200}), "#ffffff", 3);
    svg.ellipse(50, 78, 22, 7, "#2e265c", "none", 0, 0.35f);
    feather(svg, 38, 14, 0.85f, {255, 120, 90});
    svg.circle(74, 24, 7, "#ffe066", "#ffffff", 2);
}

void gameCard(Svg& svg) {
    svg.rect(2, 2, 96, 96, 12, svg.linearGradient({255, 236, 200}, {246, 200, 150}), "#c8864a", 2);
    for (int i = 0; i < 4; ++i) {
        // Centres fall at 14, 38, 62 and 86, which is symmetric about the middle of the card.
        const float x = 14.0f + static_cast<float>(i) * 24.0f;
        svg.circle(x, 82, 6, "#ffffff", "none", 0, 0.5f);
    }
    svg.rect(30, 24, 40, 40, 10, "#ffffff", "#c8864a", 2, 0.85f);
    svg.path(moveTo(44, 34) + lineTo(60, 44) + lineTo(44, 54) + std::string(kClose), "#c8864a");
}

void scrollPaper(Svg& svg) {
    svg.rect(12, 30, 76, 52, 6, kPaper.hex(), "#b48a4a", 2);
    svg.circle(12, 56, 8, "#e8d2a0", "#b48a4a", 2);
    svg.circle(88, 56, 8, "#e8d2a0", "#b48a4a", 2);
    for (int row = 0; row < 4; ++row) {
        const float y = 42.0f + static_cast<float>(row) * 9.0f;
        // Even rows end at x 70 and odd ones at 58, so the text looks ragged.
        svg.line(22, y, 70.0f - static_cast<float>(row % 2) * 12.0f, y, kInk.hex(), 2, 0.55f);
    }
}

void sky(Svg& svg, Rgb top, Rgb bottom) {
    // Covers the whole box, so it must be the first call of a view.
    svg.rect(0, 0, 100, 100, 10, svg.linearGradient(top, bottom));
}

void quillfenView1(Svg& svg) {
    sky(svg, {170, 210, 255}, {250, 236, 210});
    scrollPaper(svg);
    feather(svg, 60, 6, 0.9f, {255, 120, 90});
}

void quillfenView2(Svg& svg) {
    sky(svg, {200, 180, 255}, {255, 226, 236});
    svg.ellipse(50, 86, 34, 8, "#2e265c", "none", 0, 0.3f);
    svg.path(moveTo(30, 54) + lineTo(70, 54) + lineTo(66, 86) + lineTo(34, 86) + std::string(kClose),
             svg.linearGradient({90, 80, 160}, {40, 30, 90}), "#ffffff", 2);
    svg.rect(36, 46, 28, 10, 3, "#7a6ad0", "#ffffff", 2);
    // The quill ends at y 67, inside the pot's body (54 to 86); drawn after the pot, it lies in
    // front of it.
    feather(svg, 48, 4, 0.7f, {90, 200, 160});
    svg.circle(22, 22, 4, "#ffffff", "none", 0, 0.8f);
    svg.circle(80, 30, 3, "#ffffff", "none", 0, 0.8f);
}

void quillfenView3(Svg& svg) {
    sky(svg, {255, 214, 170}, {255, 244, 220});
    svg.rect(14, 28, 72, 50, 4, "#ffffff", "#b48a4a", 2);
    svg.path(moveTo(14, 28) + lineTo(50, 58) + lineTo(86, 28), "none", "#b48a4a", 2);
    // The seal is centred just under the flap's point at (50, 58) and hides it.
    svg.circle(50, 60, 9, svg.radialGradient({255, 110, 110}, {180, 30, 40}), "#7a1010", 1.5f);
    feather(svg, 70, 8, 0.6f, {255, 180, 60});
}

}  // namespace

void addPromoPictures(AtlasSheet& sheet) {
    sheet.addScaled(std::string(sprite_names::kPromoButtonStandard), gameCards);
    sheet.addScaled(std::string(sprite_names::kPromoButtonQuillfen), quillfenButton);
    sheet.addScaled(std::string(sprite_names::kPromoGameCard), gameCard);
    // The index is the view's place in the name list, which must hold at least three names.
    sheet.addScaled(std::string(sprite_names::kQuillfenViews[0]), quillfenView1);
    sheet.addScaled(std::string(sprite_names::kQuillfenViews[1]), quillfenView2);
    sheet.addScaled(std::string(sprite_names::kQuillfenViews[2]), quillfenView3);
}

}  // namespace bw::art
