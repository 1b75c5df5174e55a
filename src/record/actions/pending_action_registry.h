#pragma once

#include "record/pending/pending_action_parcel.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace bw {

// Rebuilds live actions from their parcels, so a parcel can be replayed where only its stored form exists
// (the game server applies the batches it receives with it).
class PendingActionRegistry {
public:
    using Factory = std::function<PendingActionPtr(const JSONObject& params)>;

    // The whole-state saves of the merge part (MergeRecordSaveAction).
    static PendingActionRegistry withMergePartSaves();

    void registerKind(std::string actionId, std::string apiVersion, Factory factory);
    // Registers the kind under its class's kActionId and kApiVersion, rebuilt by the factory.
    template <class Action>
    void add(Factory factory) {
        registerKind(std::string(Action::kActionId), std::string(Action::kApiVersion), std::move(factory));
    }
    // Registers the kind under its class's kActionId and kApiVersion, rebuilt by Action::fromParams.
    template <class Action>
    void add() {
        add<Action>([](const JSONObject& params) -> PendingActionPtr { return Action::fromParams(params); });
    }
    // The action of the parcel's type and version, or none for a kind it does not know.
    PendingActionPtr create(const PendingActionParcel& parcel) const;

private:
    std::map<std::pair<std::string, std::string>, Factory> factories_;
};

}  // namespace bw
