/*
 * Draws the widgets' frames, buttons and icons as vector shapes and registers each under its
 * sprite name. The drawing functions place their shapes within a square of 100 by 100 units and
 * hold no state, so they can be registered in whatever order. addWidgetPictures hands them to the
 * sheet's addScaled as plain function pointers. Within a picture the order matters, since later
 * shapes cover earlier ones.
 */
#include "widget_art.h"

#include <string>

#include "core/resources/sprite_names.h"
#include "svg.h"

namespace bw::art {

namespace {

// Frames are white where the widget's face is, so that each widget tints them with its own colour; their rims lie
// within the quarter of the cell that keeps its size.

void buttonFrame(Svg& svg) {
    // The outline is centred on the edge: 3 - 2.5 = 0.5 and 97 + 2.5 = 99.5, so it isn't cut off
    // at the cell's border.
    svg.rect(3, 3, 94, 94, 18, "#ffffff", "#6a6a6a", 5);
    // The shade (y 84 to 90) and the light strip (y 9 to 15) lie in the outer quarters, so a
    // taller button doesn't thicken them; a wider one just lengthens them.
    svg.rect(12, 84, 76, 6, 3, "#c8c8c8", "none", 0, 0.9f);
    svg.rect(12, 9, 76, 6, 3, "#ffffff", "none", 0, 0.6f);
}

void panelFrame(Svg& svg) {
    svg.rect(3, 3, 94, 94, 16, "#ffffff", "#8e6040", 6);
    svg.rect(11, 11, 78, 78, 10, "none", "#d8c0a0", 2);
}

void closeButton(Svg& svg) {
    // The dark disc sits 4 units lower than the face and shows below it as a thin edge, which
    // gives the button its depth.
    svg.circle(50, 52, 44, "#7a2418");
    svg.circle(50, 48, 44, svg.radialGradient({250, 130, 110}, {206, 60, 46}), "#7a2418", 4);
    svg.path("M32 30 L68 66 M68 30 L32 66", "none", "#ffffff", 12);
}

void inventory(Svg& svg) {
    svg.rect(16, 34, 68, 50, 8, svg.linearGradient({214, 150, 90}, {160, 96, 46}), "#5a3414", 3);
    svg.path("M16 46 L84 46", "none", "#5a3414", 3);
    svg.path("M20 34 C20 14 80 14 80 34 Z", svg.linearGradient({226, 168, 104}, {190, 120, 60}), "#5a3414", 3);
    svg.rect(42, 40, 16, 14, 3, "#f6d060", "#7a5410", 2);
}

void town(Svg& svg) {
    svg.rect(24, 46, 52, 38, 3, "#f6e6c4", "#5a3a22", 3);
    svg.path("M14 50 L50 16 L86 50 Z", "#d0563c", "#6a2a1a", 3);
    svg.rect(44, 62, 12, 22, 2, "#8a5630", "#5a3a22", 2);
    svg.rect(30, 56, 10, 10, 1, "#9ad4f0", "#5a3a22", 2);
    svg.rect(60, 56, 10, 10, 1, "#9ad4f0", "#5a3a22", 2);
}

void visit(Svg& svg) {
    svg.circle(36, 34, 13, "#f6cfaa", "#7a4a2a", 2.5f);
    svg.path("M14 84 C14 58 58 58 58 84 Z", "#4aa0d8", "#20587a", 2.5f);
    svg.circle(66, 40, 12, "#f6cfaa", "#7a4a2a", 2.5f);
    svg.path("M46 86 C46 62 86 62 86 86 Z", "#e87a9a", "#8a3050", 2.5f);
}

void settings(Svg& svg) {
    // Eight teeth with corners 22.5 degrees apart; turning by that much puts a notch at the top
    // instead of a tooth.
    svg.path(starPath(50, 50, 40, 31, 8, -90.0f + 22.5f), "#9aa4b0", "#3e4650", 3);
    svg.circle(50, 50, 27, "#b8c0ca", "#3e4650", 3);
    svg.circle(50, 50, 11, "#ffffff", "#3e4650", 3);
}

// Two joined eighth notes, white on the switch's blue.
void notes(Svg& svg) {
    // The same path is drawn dark and wide, then white and narrower, which leaves a dark edge of
    // (13 - 7) / 2 = 3 units on either side.
    svg.path("M36 24 L78 14 L78 66 M36 24 L36 76", "none", "#1c2a50", 13);
    svg.path("M36 24 L78 14 L78 66 M36 24 L36 76", "none", "#ffffff", 7);
    svg.path("M36 24 L78 14 L78 28 L36 38 Z", "#ffffff", "#1c2a50", 2);
    svg.ellipse(27, 77, 12, 9, "#ffffff", "#1c2a50", 3);
    svg.ellipse(69, 67, 12, 9, "#ffffff", "#1c2a50", 3);
}

// A loudspeaker with its sound waves, white on the switch's blue.
void speaker(Svg& svg, bool waves) {
    svg.path("M14 38 L32 38 L54 18 L54 82 L32 62 L14 62 Z", "#ffffff", "#1c2a50", 4);
    // The switched-off icon stops here and gets the bar in place of the waves.
    if (!waves) return;
    for (const char* wave : {"M64 36 C72 44 72 56 64 64", "M74 26 C88 40 88 60 74 74"}) {
        svg.path(wave, "none", "#1c2a50", 11);
        svg.path(wave, "none", "#ffffff", 6);
    }
}

// The red bar across a switched-off sound.
void struckThrough(Svg& svg) {
    // The wider white line leaves 3.5 units on either side of the red one and sets it off from the
    // picture below.
    svg.line(16, 16, 84, 84, "#ffffff", 16);
    svg.line(16, 16, 84, 84, "#d8402c", 9);
}

void musicOn(Svg& svg) {
    notes(svg);
}

void musicOff(Svg& svg) {
    notes(svg);
    struckThrough(svg);
}

// Fixes the waves flag, because the registration takes a function with an Svg as its sole
// parameter.
void soundOn(Svg& svg) {
    speaker(svg, true);
}

void soundOff(Svg& svg) {
    speaker(svg, false);
    struckThrough(svg);
}

// A thick downward arrow: what one step leads to.
void nextStepArrow(Svg& svg) {
    svg.path("M38 10 L62 10 L62 50 L82 50 L50 90 L18 50 L38 50 Z", svg.linearGradient({120, 210, 90}, {60, 150, 40}),
             "#2a6a1a", 4);
}

// A question mark on a round blue plate.
void howToPlay(Svg& svg) {
    svg.circle(50, 50, 40, svg.radialGradient({120, 180, 240}, {40, 110, 200}), "#1c4a86", 4);
    svg.path("M36 38 C36 20 64 20 64 38 C64 50 50 50 50 62", "none", "#ffffff", 10);
    svg.circle(50, 78, 6, "#ffffff");
}

}  // namespace

void addWidgetPictures(AtlasSheet& sheet) {
    const auto add = [&sheet](std::string_view name, void (*draw)(Svg&)) { sheet.addScaled(std::string(name), draw); };
    add(sprite_names::kButtonFrame, buttonFrame);
    add(sprite_names::kPanelFrame, panelFrame);
    add(sprite_names::kCloseButton, closeButton);
    add(sprite_names::kInventoryIcon, inventory);
    add(sprite_names::kTownIcon, town);
    add(sprite_names::kVisitIcon, visit);
    add(sprite_names::kSettingsIcon, settings);
    add(sprite_names::kMusicOnIcon, musicOn);
    add(sprite_names::kMusicOffIcon, musicOff);
    add(sprite_names::kSoundOnIcon, soundOn);
    add(sprite_names::kSoundOffIcon, soundOff);
    add(sprite_names::kNextStepArrow, nextStepArrow);
    add(sprite_names::kHowToPlayIcon, howToPlay);
}

}  // namespace bw::art
