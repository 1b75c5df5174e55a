#pragma once

#include <map>
#include <string>

#include "item_motifs.h"

namespace bw::art {

// The drawings of one group's items by display name; levels that share a name share a drawing, which grows
// with the step.
using NamedMotifs = std::map<std::string, Motif, std::less<>>;

// The grey of the metal parts of tools and machines.
inline constexpr Rgb kSteel{200, 206, 216};

const NamedMotifs& toolShapes();
const NamedMotifs& paintShapes();
const NamedMotifs& planksShapes();
const NamedMotifs& toyShapes();
const NamedMotifs& furnitureShapes();
const NamedMotifs& clothesShapes();
const NamedMotifs& fastFoodShapes();
const NamedMotifs& pastryShapes();
const NamedMotifs& vegetablesShapes();
const NamedMotifs& crystalShapes();
const NamedMotifs& furnitureCreatorShapes();
const NamedMotifs& clothesCreatorShapes();
const NamedMotifs& foodCreatorShapes();

// The pictures that stand for a whole chain as well as for one of its items (a chest's emblem).
void hammer(Svg& svg, const Palette& p, Step step);
void bear(Svg& svg, const Palette& p, Step step);
void openedJar(Svg& svg, const Palette& p, Step step);
void armchair(Svg& svg, const Palette& p, Step step);
void planks(Svg& svg, const Palette& p, Step step);
void tShirt(Svg& svg, const Palette& p, Step step);
void burger(Svg& svg, const Palette& p, Step step);
void croissant(Svg& svg, const Palette& p, Step step);
void tomato(Svg& svg, const Palette& p, Step step);
void crystalMotif(Svg& svg, const Palette& p, Step step);

// The Paris trip's chains.
void plane(Svg& svg, const Palette& p, Step step);
void suitcase(Svg& svg, const Palette& p, Step step);
void tower(Svg& svg, const Palette& p, Step step);
void passport(Svg& svg, const Palette& p, Step step);
void macaron(Svg& svg, const Palette& p, Step step);
void beret(Svg& svg, const Palette& p, Step step);
void filmCamera(Svg& svg, const Palette& p, Step step);

// The piggy bank's producer.
void piggyBank(Svg& svg, const Palette& p, Step step);

}  // namespace bw::art
