// The piggy bank's items: the bank on its four legs, with a coin on its way into the slot.
#include <string>

#include "item_shapes.h"

namespace bw::art {

// Draws a pig from back to front, with legs and ear first so that the body covers their joints,
// then snout, eye, slot and tail. The slot is always there, while the coin depends on Step.
void piggyBank(Svg& svg, const Palette& p, Step step) {
    const Rgb dark = p.outline();
    for (const float x : {30.0f, 44.0f, 58.0f, 70.0f})
        svg.rect(x - 5, 70, 10, 16, 3, body(svg, p.base.shade(-0.15f)), dark.hex(), 2.5f);
    svg.path(moveTo(32, 34) + lineTo(28, 18) + lineTo(44, 28) + std::string(kClose), body(svg, p.base), dark.hex(),
             2.5f);
    svg.ellipse(52, 54, 38, 28, body(svg, p.base), dark.hex(), kLine);
    svg.ellipse(16, 56, 8, 10, body(svg, p.base.shade(0.1f)), dark.hex(), 2.5f);
    svg.circle(14, 53, 1.8f, dark.hex());
    svg.circle(14, 59, 1.8f, dark.hex());
    svg.circle(32, 46, 3, dark.hex());
    svg.rect(44, 28, 18, 4, 2, dark.hex());
    svg.path(moveTo(90, 52) + quadTo(98, 46, 94, 40), "none", dark.hex(), 2.5f);
    // The first level of a longer chain shows no coin; a chain of one level gets it at once,
    // having no later level. The coin's lower edge, 18 + 9 = 27, ends just above the slot at y 28.
    if (step.level > 0 || step.levels == 1) {
        svg.circle(53, 18, 9, body(svg, p.accent), p.accent.shade(-0.4f).hex(), 2);
        svg.path(starPath(53, 18, 5, 2.2f, 5), p.accent.shade(0.45f).hex());
    }
    shineSpot(svg, 60, 42, 10, 5);
}

}  // namespace bw::art
