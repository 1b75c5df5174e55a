#pragma once

#include "core/json/json_object.h"

namespace bw::gameserver {

// The price list with the offers' real-money products ("payments") added: a product the list lacks is added
// whole, and a product it has gains the extra benefits it lacks. What the list holds is kept as it is.
JSONObject withOfferBenefits(const JSONObject& priceList, const JSONObject& offerBenefits);

}  // namespace bw::gameserver
