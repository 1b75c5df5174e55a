/*
 * Turns stored parcels back into typed actions. Registration maps each pair of action id and API
 * version to a factory that reads the parcel's JSON, and creation looks up that exact pair. The
 * pair must match what the action class reports, or its parcels find no factory.
 */
#include "server/actions/pending_action_registry.h"

#include "server/actions/merge_part_save_actions.h"

namespace bw {

namespace {

template <class Action>
void registerPartSave(PendingActionRegistry& registry) {
    // The id, version and key come from virtual methods, so an instance is needed to ask for them.
    // The factory copies the key because it outlives this probe.
    const Action probe;
    registry.registerKind(probe.actionId(), probe.apiVersion(), [key = std::string(probe.paramKey())](const JSONObject& params) {
        using Part = typename decltype(probe.part)::element_type;
        // An absent key gives a null part, and replaying that clears the record's part.
        return std::make_shared<Action>(readOptionalPart<Part>(params, key));
    });
}

}  // namespace

PendingActionRegistry PendingActionRegistry::withMergePartSaves() {
    PendingActionRegistry registry;
    registerPartSave<TutorialStatusSaveAction>(registry);
    registerPartSave<EnergyStatusSaveAction>(registry);
    registerPartSave<ExperienceSaveAction>(registry);
    registerPartSave<StoreOfferSaveAction>(registry);
    registerPartSave<UpdateDailyTaskAction>(registry);
    registerPartSave<FlashSaleSaveAction>(registry);
    registry.registerKind(std::string(MergeTableKnownItemsSave::kActionId), "1.0", [](const JSONObject& params) {
        return std::make_shared<MergeTableKnownItemsSave>(JSONArray::readString(params.getArray("knownItems")));
    });
    registry.registerKind(std::string(MergeTableSaveTableAction::kActionId), "2.0", [](const JSONObject& params) {
        return std::make_shared<MergeTableSaveTableAction>(
            JsonExtensions::readKey<PlayerMergeTable>(params, "mergeTable"));
    });
    return registry;
}

void PendingActionRegistry::registerKind(std::string actionId, std::string apiVersion, Factory factory) {
    // A second registration of the same pair replaces the first.
    factories_[{std::move(actionId), std::move(apiVersion)}] = std::move(factory);
}

PendingActionPtr PendingActionRegistry::create(const PendingActionParcel& parcel) const {
    const auto found = factories_.find({parcel.actionType, parcel.apiVersion});
    // An unknown id or version gives null, which the caller must check.
    if (found == factories_.end()) return nullptr;
    PendingActionPtr action = found->second(parcel.data.value_or(JSONObject()));
    // The factory makes a fresh action, so the parcel's identity and time are put back for it to
    // match its stored entry.
    action->id = parcel.id;
    action->actionTime = parcel.actionTime;
    return action;
}

}  // namespace bw
