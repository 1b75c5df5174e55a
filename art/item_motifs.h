#pragma once

#include <string>
#include <string_view>

#include "svg.h"

namespace bw::art {

// The colours of one item chain: its body colour and an accent.
struct Palette {
    Rgb base;
    Rgb accent;
    Rgb outline() const { return base.shade(-0.6f); }
};

// How far up its chain an item is: its level and the chain's length.
struct Step {
    int level = 0;
    int levels = 1;
    // 0 at the first level, 1 at the last.
    float progress() const { return levels > 1 ? static_cast<float>(level) / static_cast<float>(levels - 1) : 1.0f; }
};

// A chain's silhouette, drawn centred in a 100 x 100 box (y down); richer as the step grows.
using Motif = void (*)(Svg&, const Palette&, Step);

void flowerbedMotif(Svg& svg, const Palette& p, Step step);
void coinMotif(Svg& svg, const Palette& p, Step step);
void energyMotif(Svg& svg, const Palette& p, Step step);
void xpMotif(Svg& svg, const Palette& p, Step step);

// Producers: where a chain's items come from.
void toyPileMotif(Svg& svg, const Palette& p, Step step);
void shopMotif(Svg& svg, const Palette& p, Step step);
void toolboxMotif(Svg& svg, const Palette& p, Step step);
void crateMotif(Svg& svg, const Palette& p, Step step);

// The outline width of the item pictures.
inline constexpr float kLine = 3.0f;

// A count that grows with the step, from `low` at the first level to `high` at the last.
int grow(Step step, int low, int high);

// A soft white highlight.
void shineSpot(Svg& svg, float x, float y, float rx, float ry);

// A top-lit gradient of a body colour; answers its url.
std::string body(Svg& svg, Rgb colour);

// Sparkles around the picture, more of them higher up the chain.
void sparkles(Svg& svg, Step step);

}  // namespace bw::art
