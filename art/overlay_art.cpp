/*
 * Paints small marks and short animations as SVG shapes and registers each with an AtlasSheet
 * under a sprite name. The unnamed helpers draw single pictures in a 100-unit box. The two
 * functions at the end wrap them in lambdas that go through scaled(), one for still pictures and
 * one for numbered animation frames. The helpers share no changing state and leave their marks
 * only in the Svg they are given. Later shapes cover earlier ones, so the order of calls inside a
 * helper is part of the picture.
 */
#include "overlay_art.h"

#include <cmath>
#include <numbers>
#include <string>

#include "core/resources/sprite_names.h"
#include "svg.h"

namespace bw::art {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Each drawing paints a 100-unit box, scaled to the cell.
void scaled(Svg& svg, float cell, const std::function<void(Svg&)>& draw) {
    // The group scales stroke widths along with positions: in a 64-pixel cell the factor is 0.64,
    // so a 2.5 stroke comes out 1.6 pixels wide. Each group opened inside draw must be closed
    // there, or the endGroup below closes the wrong one.
    svg.beginGroup(0, 0, cell / 100.0f);
    draw(svg);
    svg.endGroup();
}

// Both layers run the same ring geometry, so the thin white highlights land exactly on the threads
// of the base layer. Only the base has spokes and a tinted square.
void web(Svg& svg, bool highlights) {
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * kPi / 4.0f + 0.2f;
        if (!highlights) svg.line(50, 50, 50 + 56 * std::cos(a), 50 + 56 * std::sin(a), "#f4f4ff", 1.8f, 0.85f);
    }
    for (int ring = 1; ring <= 4; ++ring) {
        const float r = static_cast<float>(ring) * 11.0f;
        std::string d;
        // Nine points for eight spokes: the last lies a full turn after the first and closes the
        // ring.
        for (int i = 0; i <= 8; ++i) {
            const float a = static_cast<float>(i) * kPi / 4.0f + 0.2f;
            // Half a step back, midway between this spoke and the previous one. Pulling the
            // control point in to 0.8 of the radius makes the thread sag towards the centre: on
            // the outer ring, radius 44, its middle lies at about 38.
            const float mid = a - kPi / 8.0f;
            const float x = 50 + r * std::cos(a);
            const float y = 50 + r * std::sin(a);
            d += i == 0 ? moveTo(x, y) : quadTo(50 + r * 0.8f * std::cos(mid), 50 + r * 0.8f * std::sin(mid), x, y);
        }
        if (highlights)
            svg.path(d, "none", "#ffffff", 1.0f, 0.6f);
        else
            svg.path(d, "none", "#e8e8f8", 1.6f, 0.85f);
    }
    if (highlights) {
        svg.circle(28, 30, 2.2f, "#ffffff", "none", 0, 0.9f);
        svg.circle(70, 64, 1.8f, "#ffffff", "none", 0, 0.9f);
        svg.circle(62, 26, 1.5f, "#ffffff", "none", 0, 0.9f);
    } else {
        svg.rect(0, 0, 100, 100, 14, "#8c8cb4", "none", 0, 0.22f);
    }
}

void bubble(Svg& svg) {
    svg.circle(50, 50, 46, svg.radialGradient({230, 250, 255}, {110, 190, 240}, 0.15f, 0.55f), "#bfeaff", 2.5f);
    svg.ellipse(34, 28, 14, 8, "#ffffff", "none", 0, 0.75f);
    svg.circle(70, 74, 4, "#ffffff", "none", 0, 0.6f);
}

void videoIcon(Svg& svg) {
    svg.circle(80, 20, 16, "#7b3fd8", "#ffffff", 3);
    svg.rect(70, 13, 14, 14, 3, "#ffffff");
    // The triangle's tip sits on the right edge of the rectangle, 70 + 14 = 84, so the two white
    // shapes join.
    svg.path(moveTo(84, 20) + lineTo(92, 14) + lineTo(92, 26) + std::string(kClose), "#ffffff");
}

void energySign(Svg& svg) {
    svg.circle(18, 18, 15, svg.radialGradient({255, 240, 160}, {255, 190, 30}), "#8a5a00", 2.5f);
    svg.path(moveTo(21, 6) + lineTo(11, 20) + lineTo(18, 20) + lineTo(15, 30) + lineTo(26, 15) + lineTo(19, 15) +
                 lineTo(22, 6) + std::string(kClose),
             "#ffffff", "#8a5a00", 1.5f);
}

void taskMark(Svg& svg) {
    svg.circle(82, 82, 15, svg.linearGradient({120, 220, 90}, {40, 160, 60}), "#ffffff", 3);
    svg.path(moveTo(74, 82) + lineTo(80, 88) + lineTo(91, 75), "none", "#ffffff", 4);
}

void taskMarkBackground(Svg& svg) {
    svg.circle(50, 50, 48, svg.radialGradient({170, 255, 140}, {90, 210, 80}, 0.75f, 0.0f));
}

// Background and fill both come from here and so cover the same area; timerOverlay repeats the
// rectangle for its outline, so change the two together. Radius 7 is half the height, which gives
// round ends.
void timerBar(Svg& svg, const std::string& fill, float opacity) {
    svg.rect(2, 84, 96, 14, 7, fill, "none", 0, opacity);
}

void timerOverlay(Svg& svg) {
    svg.rect(2, 84, 96, 14, 7, "none", "#3a2a10", 2.5f);
    svg.rect(8, 86, 84, 4, 2, "#ffffff", "none", 0, 0.45f);
    svg.circle(10, 84, 10, "#ffffff", "#3a2a10", 2.5f);
    svg.line(10, 84, 10, 78, "#3a2a10", 2);
    svg.line(10, 84, 14, 86, "#3a2a10", 2);
}

void pin(Svg& svg) {
    // The needle goes first so that the head hides its upper end.
    svg.line(80, 24, 70, 40, "#6a707a", 3);
    svg.circle(82, 20, 11, svg.radialGradient({255, 140, 140}, {200, 30, 40}), "#6d0f16", 2.5f);
    svg.circle(79, 17, 3, "#ffffff", "none", 0, 0.8f);
}

void cloud(Svg& svg) {
    static constexpr float kPuffs[][3] = {{22, 56, 22}, {44, 38, 26}, {68, 42, 24}, {82, 62, 18},
                                          {56, 66, 26}, {30, 72, 18}, {16, 36, 14}, {84, 26, 14}};
    // All the shadows are drawn, 3 units lower, before any white puff. In a single loop, a puff's
    // shadow would darken the neighbours already painted.
    for (const auto& puff : kPuffs) svg.circle(puff[0], puff[1] + 3, puff[2], "#8fa6c8");
    const std::string fill = svg.linearGradient({255, 255, 255}, {214, 228, 246});
    for (const auto& puff : kPuffs) svg.circle(puff[0], puff[1], puff[2], fill);
    svg.ellipse(40, 32, 14, 6, "#ffffff", "none", 0, 0.9f);
}

// The body stays plain: the lock's level is written on it.
void cloudLock(Svg& svg) {
    // The shackle's feet end at y 46, two units below the top of the body, which is drawn over
    // them and leaves no gap.
    svg.path(moveTo(34, 46) + lineTo(34, 34) + arcTo(16, false, true, 66, 34) + lineTo(66, 46), "none", "#6a707a", 8);
    svg.rect(24, 44, 52, 42, 8, svg.linearGradient({255, 214, 90}, {220, 150, 20}), "#7a5200", 3);
}

void selectedCell(Svg& svg) {
    svg.rect(4, 4, 92, 92, 16, "none", "#fff2a0", 8, 0.55f);
    svg.rect(5, 5, 90, 90, 15, "none", "#ffffff", 4);
    // Same rectangle as the white stroke but thinner, so 1.25 units of white stay visible on
    // either side.
    svg.rect(5, 5, 90, 90, 15, "none", "#f0a000", 1.5f);
}

void shineFrame(Svg& svg, int frame, int frames) {
    // Dividing by frames, not frames - 1, keeps t below 1, so the loop doesn't show its starting
    // picture twice.
    const float t = static_cast<float>(frame) / static_cast<float>(frames);
    // Rises from 0.55 at the start to 1 at mid-cycle and falls back to 0.55, where the next pass
    // begins.
    const float glow = 0.55f + 0.45f * std::sin(t * kPi);
    svg.circle(50, 50, 44, svg.radialGradient({255, 255, 220}, {255, 230, 120}, glow, 0.0f));
    // The rays are 45 degrees apart, so a full cycle's turn matches the start. With 8 frames,
    // frame 7 stands at 39.4 degrees and the next step lands on frame 0's picture.
    svg.beginRotation(t * 45.0f, 50, 50);
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * kPi / 4.0f;
        const float b = a + 0.16f;
        svg.path(moveTo(50, 50) + lineTo(50 + 48 * std::cos(a), 50 + 48 * std::sin(a)) +
                     lineTo(50 + 48 * std::cos(b), 50 + 48 * std::sin(b)) + std::string(kClose),
                 "#ffffff", "none", 0, 0.5f * glow);
    }
    svg.endGroup();
}

void storageFrame(Svg& svg, int frame, int frames) {
    // Here t reaches 1 on the last frame, as this effect plays from start to end. It needs at
    // least two frames, since a single one would divide zero by zero. The outer ring grows from
    // radius 12 to 46 while its opacity drops from 1 to 0.2.
    const float t = static_cast<float>(frame) / static_cast<float>(frames - 1);
    svg.circle(50, 50, 12 + 34 * t, "none", "#ff6a3d", 6 - 4 * t, 1.0f - 0.8f * t);
    svg.circle(50, 50, 6 + 22 * t, "none", "#ffd23f", 4 - 2 * t, 1.0f - 0.9f * t);
}

void dustFrame(Svg& svg, int frame, int frames) {
    const float t = static_cast<float>(frame) / static_cast<float>(frames - 1);
    for (int i = 0; i < 7; ++i) {
        const float a = static_cast<float>(i) * 2.0f * kPi / 7.0f + 0.3f;
        const float r = 10 + 32 * t;
        // Puffs shrink as they spread: at the end they are 42 units out with radius 5, reaching 47
        // and staying inside the box.
        svg.circle(50 + r * std::cos(a), 50 + r * std::sin(a), 9 - 4 * t, "#d8cbb0", "none", 0, 0.9f - 0.85f * t);
    }
}

void energyFrame(Svg& svg, int frame, int frames) {
    const float t = static_cast<float>(frame) / static_cast<float>(frames - 1);
    for (int i = 0; i < 4; ++i) {
        const float x = 22.0f + static_cast<float>(i) * 18.0f;
        // Each star starts 0.27 of the climb ahead of the one before, and fmod sends it back to
        // the bottom after the top. For i = 3 at t = 0.5, 1.31 wraps to 0.31, giving y = 61.4.
        const float y = 80.0f - 60.0f * std::fmod(t + static_cast<float>(i) * 0.27f, 1.0f);
        svg.path(starPath(x, y, 7, 2.5f, 4), "#ffe14a", "#b07a00", 1, 1.0f - 0.6f * t);
    }
    svg.circle(50, 50, 20 + 20 * t, "none", "#ffd23f", 3, 1.0f - t);
}

}  // namespace

void addOverlayPictures(AtlasSheet& sheet, int cellSize) {
    const auto cell = static_cast<float>(cellSize);
    const auto add = [&](std::string_view name, std::function<void(Svg&)> draw) {
        // Cell and draw are captured by value, so the drawing stays valid even if it runs after
        // this function has returned.
        sheet.add(std::string(name), [cell, draw](Svg& svg) { scaled(svg, cell, draw); });
    };
    add(sprite_names::kWebLayer0, [](Svg& svg) { web(svg, false); });
    add(sprite_names::kWebLayer1, [](Svg& svg) { web(svg, true); });
    add(sprite_names::kBubble, bubble);
    add(sprite_names::kVideoIcon, videoIcon);
    add(sprite_names::kEnergySign, energySign);
    add(sprite_names::kTaskMark, taskMark);
    add(sprite_names::kTaskMarkBackground, taskMarkBackground);
    add(sprite_names::kTimerBackground, [](Svg& svg) { timerBar(svg, "#3a2a10", 0.75f); });
    // The gradient is made inside the lambda because it belongs to the Svg being painted, which
    // exists only when the drawing runs.
    add(sprite_names::kTimerFill, [](Svg& svg) {
        timerBar(svg, svg.linearGradient({140, 230, 90}, {50, 170, 60}), 1.0f);
    });
    add(sprite_names::kTimerOverlay, timerOverlay);
    add(sprite_names::kChestPin, pin);
    add(sprite_names::kCloud, cloud);
    add(sprite_names::kCloudLock, cloudLock);
    add(sprite_names::kSelectedCell, selectedCell);
}

void addFlipbookFrames(AtlasSheet& sheet, int cellSize) {
    const auto cell = static_cast<float>(cellSize);
    using FrameDrawing = void (*)(Svg&, int, int);
    const std::pair<sprite_names::Flipbook, FrameDrawing> books[] = {{sprite_names::kShine, shineFrame},
                                                                     {sprite_names::kStorage, storageFrame},
                                                                     {sprite_names::kDust, dustFrame},
                                                                     {sprite_names::kEnergy, energyFrame}};
    // Frames are numbered from 0, and book.frames sets both how many sprites are added and the
    // length each drawing uses to work out its progress.
    for (const auto& [book, drawing] : books)
        for (int frame = 0; frame < book.frames; ++frame)
            sheet.add(sprite_names::flipbookFrame(book.clip, frame),
                      [cell, drawing, frame, frames = book.frames](Svg& svg) {
                          // Capturing by reference is enough here, as scaled() calls the inner
                          // lambda before it returns.
                          scaled(svg, cell, [&](Svg& inner) { drawing(inner, frame, frames); });
                      });
}

}  // namespace bw::art
