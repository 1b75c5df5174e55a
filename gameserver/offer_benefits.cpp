/*
 * Merges two product lists by productId. The arrays are unpacked into vectors of independent
 * objects, changed there and written back into a copy of the price list, so neither argument is
 * altered.
 */
#include "gameserver/offer_benefits.h"

#include <map>
#include <string>
#include <vector>

#include "core/json/json_array.h"

namespace bw::gameserver {

namespace {

constexpr std::string_view kPayments = "payments";
constexpr std::string_view kExtraBenefits = "extraBenefits";

std::vector<JSONObject> objectsOf(const std::optional<JSONArray>& array) {
    std::vector<JSONObject> objects;
    if (!array) return objects;
    for (int i = 0; i < array->Count(); ++i) {
        // Going through text gives an object of its own. Changes to it do not reach the array it
        // came from, so the merge has to set the arrays again at the end.
        if (auto object = array->getObject(i)) objects.push_back(JSONObject::createFromString(object->ToString()));
    }
    return objects;
}

std::string idOf(const JSONObject& object) {
    return object.getString("productId").value_or("");
}

JSONArray arrayOf(const std::vector<JSONObject>& objects) {
    JSONArray array;
    for (const JSONObject& object : objects) array.Add(object);
    return array;
}

}  // namespace

JSONObject withOfferBenefits(const JSONObject& priceList, const JSONObject& offerBenefits) {
    JSONObject merged = JSONObject::createFromString(priceList.ToString());
    std::vector<JSONObject> payments = objectsOf(merged.getArray(kPayments));
    for (const JSONObject& offered : objectsOf(offerBenefits.getArray(kPayments))) {
        const std::string id = idOf(offered);
        // An offered product without an id cannot be matched and is left out; one already in the
        // price list stays.
        if (id.empty()) continue;
        auto product =
            std::find_if(payments.begin(), payments.end(), [&](const JSONObject& p) { return idOf(p) == id; });
        if (product == payments.end()) {
            // Added to the vector being searched, so a later offer with the same id merges into
            // this one. push_back may invalidate product, which is not used again in this round.
            payments.push_back(offered);
            continue;
        }
        std::vector<JSONObject> extras = objectsOf(product->getArray(kExtraBenefits));
        for (const JSONObject& extra : objectsOf(offered.getArray(kExtraBenefits))) {
            // On equal ids the list's own benefit wins: with x in the list and x and y offered,
            // the result is the list's x and the offered y. Benefits without an id count as equal
            // to one another.
            const bool known =
                std::any_of(extras.begin(), extras.end(), [&](const JSONObject& e) { return idOf(e) == idOf(extra); });
            if (!known) extras.push_back(extra);
        }
        product->set(kExtraBenefits, arrayOf(extras));
    }
    merged.set(kPayments, arrayOf(payments));
    return merged;
}

}  // namespace bw::gameserver
