/*
 * Paints the offers' icons in a 100-unit box and registers them under their sale sprite names.
 * Each icon starts with plate, the round backing in its own colours, and lays its motif on top;
 * the energy icons share one bolt. The drawings are plain functions without state, and the unnamed
 * namespace lets some carry the same names as those in panel_art.cpp.
 */
#include "sale_art.h"

#include <string>

#include "screens/sales/sale_sprites.h"

namespace bw::art {

namespace {

// A lightning bolt in a 100-unit box.
void bolt(Svg& svg, const char* fill) {
    svg.path("M58 8 L24 56 L46 56 L38 92 L76 40 L54 40 Z", fill, "#7a4a00", 3);
}

void plate(Svg& svg, Rgb light, Rgb dark, const char* rim) {
    // Radius 45 plus half the stroke gives 47, which leaves 3 units free at each side of the box.
    svg.circle(50, 50, 45, svg.radialGradient(light, dark), rim, 4);
}

void unlimitedEnergy(Svg& svg) {
    plate(svg, {190, 236, 255}, {60, 150, 220}, "#1e5a8a");
    svg.path("M26 50 C26 36 42 36 50 50 C58 64 74 64 74 50 C74 36 58 36 50 50 C42 64 26 64 26 50 Z", "none", "#ffffff",
             7);
    // Moves and shrinks the bolt: its x range 24 to 76 becomes 39.6 to 60.4 and its y range 8 to
    // 92 becomes 21.2 to 54.8. It thus covers the crossing of the sign at (50, 50).
    svg.beginGroup(30, 18, 0.4f);
    bolt(svg, "#ffe040");
    svg.endGroup();
}

void energy(Svg& svg) {
    plate(svg, {200, 250, 180}, {70, 170, 80}, "#2e6a30");
    bolt(svg, "#ffe040");
}

void superEnergy(Svg& svg) {
    plate(svg, {230, 200, 255}, {130, 70, 210}, "#4a2a8a");
    bolt(svg, "#ffe040");
    // The star's right point at (94, 22) sticks out beyond the plate but stays inside the box.
    svg.path("M78 10 L82 22 L94 22 L84 30 L88 42 L78 34 L68 42 L72 30 L62 22 L74 22 Z", "#fff6b0", "#9a6a10", 2);
}

void orchid(Svg& svg) {
    plate(svg, {255, 230, 245}, {230, 150, 200}, "#8a3a6a");
    for (int k = 0; k < 5; ++k) {
        // Five steps of 72 degrees make the full turn. Each petal is drawn upright above the
        // centre and turned about it; closing the group in every pass keeps the angles from adding
        // up.
        svg.beginRotation(static_cast<float>(k) * 72.0f, 50, 50);
        svg.ellipse(50, 30, 12, 20, "#d070c0", "#7a2a6a", 2);
        svg.endGroup();
    }
    svg.circle(50, 50, 9, "#ffe070", "#9a6a10", 2);
}

void dog(Svg& svg) {
    plate(svg, {255, 236, 200}, {230, 180, 110}, "#7a5020");
    // The ears go before the head, which covers their inner parts.
    svg.ellipse(28, 44, 11, 22, "#7a4a20", "#4a2a10", 2);
    svg.ellipse(72, 44, 11, 22, "#7a4a20", "#4a2a10", 2);
    svg.circle(50, 52, 26, "#c89050", "#4a2a10", 3);
    svg.circle(41, 46, 4, "#2a1a10");
    svg.circle(59, 46, 4, "#2a1a10");
    svg.ellipse(50, 62, 8, 6, "#2a1a10");
    svg.path("M50 68 L50 74 M42 74 C46 78 54 78 58 74", "none", "#2a1a10", 2.5f);
}

void decorator(Svg& svg) {
    plate(svg, {255, 240, 210}, {220, 170, 110}, "#7a5020");
    svg.rect(22, 50, 56, 24, 6, "#4a9ad0", "#1e4a7a", 3);
    svg.rect(16, 42, 14, 36, 5, "#3a82bc", "#1e4a7a", 3);
    svg.rect(70, 42, 14, 36, 5, "#3a82bc", "#1e4a7a", 3);
    svg.rect(28, 32, 44, 22, 6, "#5aaae0", "#1e4a7a", 3);
    svg.line(24, 80, 24, 86, "#5a3a10", 4);
    svg.line(76, 80, 76, 86, "#5a3a10", 4);
}

void contextual(Svg& svg) {
    plate(svg, {255, 226, 200}, {240, 130, 90}, "#8a3a1a");
    svg.rect(24, 46, 52, 36, 5, "#e84a5a", "#7a1a2a", 3);
    svg.rect(20, 36, 60, 14, 4, "#f06070", "#7a1a2a", 3);
    // One strip from the lid's top to the box's bottom (36 + 46 = 82), so it must follow both.
    svg.rect(45, 36, 10, 46, 0, "#ffe070");
    svg.text(50, 30, 22, "#ffffff", "%", "#7a1a2a", 1.5f);
}

void travelParis(Svg& svg) {
    plate(svg, {210, 236, 255}, {120, 180, 230}, "#2a5a8a");
    // The inner corner at (50, 62) splits the outline into two legs, just below the crossbar.
    svg.path("M50 10 L56 40 L62 40 L72 86 L60 86 L50 62 L40 86 L28 86 L38 40 L44 40 Z", "#7a6a5a", "#3a2a1a", 2.5f);
    svg.rect(34, 52, 32, 5, 1, "#5a4a3a");
}

}  // namespace

void addSalePictures(AtlasSheet& sheet) {
    const auto add = [&sheet](std::string_view name, void (*draw)(Svg&)) { sheet.addScaled(std::string(name), draw); };
    add(sale_sprites::kUnlimitedEnergy, unlimitedEnergy);
    add(sale_sprites::kEnergyIcon, energy);
    add(sale_sprites::kSuperEnergyIcon, superEnergy);
    add(sale_sprites::kPetLoverOrchidIcon, orchid);
    add(sale_sprites::kPetLoverDogIcon, dog);
    add(sale_sprites::kInteriorDecoratorIcon, decorator);
    add(sale_sprites::kContextualIcon, contextual);
    add(sale_sprites::kTravelParisIcon, travelParis);
}

}  // namespace bw::art
