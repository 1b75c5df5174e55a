#pragma once

#include "atlas_sheet.h"

namespace bw::art {

// The timed offers' pictures: the town icons of the offers besides the starter pack and the unlimited-energy
// mark of the gift views.
void addSalePictures(AtlasSheet& sheet);

}  // namespace bw::art
