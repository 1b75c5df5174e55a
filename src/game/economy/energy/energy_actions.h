#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/economy/energy/player_energy_info.h"
#include "record/pending/pending_action.h"

namespace bw {

class JSONObject;

// "merge.energy.save" {"energyInfo"}: replaces any queued save of its kind. The state is copied when the
// action is made; its replay installs that state and keeps the record's bought energy and bought time,
// which belong to the game server and the use-bought action alone.
class EnergyStatusSaveAction final : public MergePendingAction {
public:
    static constexpr std::string_view kActionId = "merge.energy.save";
    static constexpr std::string_view kApiVersion = "1.0";

    explicit EnergyStatusSaveAction(PlayerEnergyInfo energyInfo) : energyInfo(std::move(energyInfo)) {}
    static std::shared_ptr<EnergyStatusSaveAction> fromParams(const JSONObject& params);

    PlayerEnergyInfo energyInfo;

    bool allowReplacement() const override { return true; }
    bool shouldReplace(const PendingAction& /*oldAction*/) const override { return true; }
    std::string actionId() const override { return std::string(kActionId); }
    std::string apiVersion() const override { return std::string(kApiVersion); }
    JSONObject getActionParams() const override;
    using MergePendingAction::updatePlayer;
    void updatePlayer(MergePlayer& mergePlayer) override;
};

// "merge.energy.use-bought" {"useEnergy", "useUnlimitedTime"}: takes what the client folded into its state
// off the record's bought values, each floored at 0.
class EnergyUseBoughtEnergyAction final : public MergePendingAction {
public:
    static constexpr std::string_view kActionId = "merge.energy.use-bought";
    static constexpr std::string_view kApiVersion = "1.0";

    EnergyUseBoughtEnergyAction(std::int32_t useEnergy, std::int64_t useUnlimitedTime)
        : useEnergy(useEnergy), useUnlimitedTime(useUnlimitedTime) {}
    static std::shared_ptr<EnergyUseBoughtEnergyAction> fromParams(const JSONObject& params);

    std::int32_t useEnergy;
    std::int64_t useUnlimitedTime;

    std::string actionId() const override { return std::string(kActionId); }
    std::string apiVersion() const override { return std::string(kApiVersion); }
    JSONObject getActionParams() const override;
    using MergePendingAction::updatePlayer;
    void updatePlayer(MergePlayer& mergePlayer) override;
};

// The record's energy state; an unreadable one is logged and read as a fresh state.
PlayerEnergyInfo readEnergyInfo(const MergePlayer& mergePlayer);

}  // namespace bw
