#include "record/actions/pending_action_registry.h"

#include "record/actions/merge_record_saves.h"

namespace bw {

PendingActionRegistry PendingActionRegistry::withMergePartSaves() {
    PendingActionRegistry registry;
    for (const auto kind :
         {MergeRecordSave::TutorialStatuses, MergeRecordSave::EnergyInfo, MergeRecordSave::ExperienceInfo,
          MergeRecordSave::StoreOffer, MergeRecordSave::KnownItems, MergeRecordSave::DailyTasksStatus,
          MergeRecordSave::DailyTimerTaskStatus, MergeRecordSave::FlashSaleInfo, MergeRecordSave::Board}) {
        const auto probe = MergeRecordSaveAction(kind, JSONObject());
        registry.registerKind(probe.actionId(), probe.apiVersion(), [kind](const JSONObject& params) {
            return std::make_shared<MergeRecordSaveAction>(kind, params);
        });
    }
    return registry;
}

void PendingActionRegistry::registerKind(std::string actionId, std::string apiVersion, Factory factory) {
    factories_[{std::move(actionId), std::move(apiVersion)}] = std::move(factory);
}

PendingActionPtr PendingActionRegistry::create(const PendingActionParcel& parcel) const {
    const auto found = factories_.find({parcel.actionType, parcel.apiVersion});
    if (found == factories_.end()) return nullptr;
    PendingActionPtr action = found->second(parcel.data.value_or(JSONObject()));
    action->id = parcel.id;
    action->actionTime = parcel.actionTime;
    return action;
}

}  // namespace bw
