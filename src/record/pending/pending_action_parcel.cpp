/*
 * Turns a live action into its stored and sent form and reads that form back. A parcel read back
 * has its fields but no live action, so it can be sent but not applied.
 */
#include "record/pending/pending_action_parcel.h"

#include "core/json/json_conversion.h"
#include "core/json/json_extensions.h"
#include "platform/crypto/guid.h"

namespace bw {

PendingActionParcel::PendingActionParcel() : id(crypto::Guid::newGuid()) {}

PendingActionParcel PendingActionParcel::create(const PendingActionPtr& action) {
    PendingActionParcel parcel;
    parcel.actionType = action->actionId();
    parcel.apiVersion = action->apiVersion();
    parcel.actionTime = action->actionTime;
    parcel.action = action;
    parcel.data = action->getActionParams();
    // Written last, so an action whose parameters throw keeps the id it had.
    action->id = parcel.id;
    return parcel;
}

void PendingActionParcel::fromJSON(const JSONObject& obj) {
    actionType = obj.getString("actionType").value_or("");
    actionTime = obj.getLong("time");
    apiVersion = obj.getString("apiVersion").value_or("");
    id = JsonExtensions::getGuid(obj, "id");
    data = obj.getObject("data");
    // A value of another kind, such as 5, must not pass for an absent one: toJSON would then write
    // an empty object over it.
    if (!data && obj.hasKey("data")) throw JsonConversionError("the parcel's data is not an object");
    action.reset();
}

JSONObject PendingActionParcel::toJSON() const {
    JSONObject obj;
    obj.set("actionType", actionType);
    obj.set("time", actionTime);
    obj.set("apiVersion", apiVersion);
    JsonExtensions::set(obj, "id", id);
    obj.set("data", data.value_or(JSONObject()));
    return obj;
}

}  // namespace bw
