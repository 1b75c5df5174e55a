#pragma once

#include "server/pending/pending_action.h"
#include "server/player/merge_player.h"
#include "server/player/record_reading.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

// A whole-state save of one part of the merge part: its parameters are {key: the part's JSON}, it replaces
// every queued save of its kind, and its replay puts its part (the same object) in place of the record's.
// A null part is sent without the key and replays as none.
template <class Part, std::shared_ptr<Part> MergePlayer::*Field>
class MergePartSaveAction : public MergePendingAction {
public:
    explicit MergePartSaveAction(std::shared_ptr<Part> saved = std::make_shared<Part>()) : part(std::move(saved)) {}

    std::shared_ptr<Part> part;

    bool allowReplacement() const override { return true; }
    bool shouldReplace(const PendingAction& /*oldAction*/) const override { return true; }
    std::string apiVersion() const override { return "1.0"; }
    JSONObject getActionParams() const override {
        JSONObject params;
        writePart(params, paramKey(), part);
        return params;
    }
    using MergePendingAction::updatePlayer;
    void updatePlayer(MergePlayer& mergePlayer) override { mergePlayer.*Field = part; }

    // The parameter key, which is also the part's key in the merge part.
    virtual std::string_view paramKey() const = 0;
};

// The part from the parameters, or none when the key is absent.
template <class Part>
std::shared_ptr<Part> readOptionalPart(const JSONObject& params, std::string_view key) {
    auto part = JsonExtensions::readOptionalKey<Part>(params, key);
    return part ? std::make_shared<Part>(std::move(*part)) : nullptr;
}

class TutorialStatusSaveAction
    : public MergePartSaveAction<AllTutorialStatuses, &MergePlayer::tutorialStatuses> {
public:
    using MergePartSaveAction::MergePartSaveAction;
    static constexpr std::string_view kActionId = "merge.tutorial.save";
    std::string actionId() const override { return std::string(kActionId); }
    std::string_view paramKey() const override { return "tutorialStatuses"; }
};

// Keeps the record's bought energy ("boughtEnergy", "boughtEnergyTime") over the saved state.
class EnergyStatusSaveAction : public MergePartSaveAction<PlayerEnergyInfo, &MergePlayer::energyInfo> {
public:
    using MergePartSaveAction::MergePartSaveAction;
    static constexpr std::string_view kActionId = "merge.energy.save";
    std::string actionId() const override { return std::string(kActionId); }
    using MergePartSaveAction::updatePlayer;
    void updatePlayer(MergePlayer& mergePlayer) override;
    std::string_view paramKey() const override { return "energyInfo"; }
};

class ExperienceSaveAction : public MergePartSaveAction<PlayerExperience, &MergePlayer::experienceInfo> {
public:
    using MergePartSaveAction::MergePartSaveAction;
    static constexpr std::string_view kActionId = "merge.experience.save";
    std::string actionId() const override { return std::string(kActionId); }
    std::string_view paramKey() const override { return "experienceInfo"; }
};

class StoreOfferSaveAction : public MergePartSaveAction<MergeStoreOffer, &MergePlayer::storeOffer> {
public:
    using MergePartSaveAction::MergePartSaveAction;
    static constexpr std::string_view kActionId = "merge.store.save-offer";
    std::string actionId() const override { return std::string(kActionId); }
    std::string_view paramKey() const override { return "storeOffer"; }
};

class UpdateDailyTaskAction : public MergePartSaveAction<DailyTasksStatus, &MergePlayer::dailyTasksStatus> {
public:
    using MergePartSaveAction::MergePartSaveAction;
    static constexpr std::string_view kActionId = "merge.dailytask.save";
    std::string actionId() const override { return std::string(kActionId); }
    std::string_view paramKey() const override { return "dailyTasksStatus"; }
};

class FlashSaleSaveAction : public MergePartSaveAction<PlayerFlashSaleInfo, &MergePlayer::flashSaleInfo> {
public:
    using MergePartSaveAction::MergePartSaveAction;
    static constexpr std::string_view kActionId = "merge.flashsale.save";
    std::string actionId() const override { return std::string(kActionId); }
    std::string_view paramKey() const override { return "flashSaleInfo"; }
};

// {"knownItems": [serialize ids]}; replaces every queued save of its kind.
class MergeTableKnownItemsSave : public MergePendingAction {
public:
    static constexpr std::string_view kActionId = "merge.table.know-items-save";
    explicit MergeTableKnownItemsSave(std::vector<std::string> items = {}) : knownItems(std::move(items)) {}

    std::vector<std::string> knownItems;

    bool allowReplacement() const override { return true; }
    bool shouldReplace(const PendingAction& /*oldAction*/) const override { return true; }
    std::string actionId() const override { return std::string(kActionId); }
    std::string apiVersion() const override { return "1.0"; }
    JSONObject getActionParams() const override;
    using MergePendingAction::updatePlayer;
    void updatePlayer(MergePlayer& mergePlayer) override { mergePlayer.knownMergeItems = knownItems; }
};

// {"mergeTable": the stored board}; replaces a queued save of the same board.
class MergeTableSaveTableAction : public MergePendingAction {
public:
    static constexpr std::string_view kActionId = "merge.table.table-save";
    explicit MergeTableSaveTableAction(PlayerMergeTable table = {}) : mergeTable(std::move(table)) {}

    PlayerMergeTable mergeTable;

    bool allowReplacement() const override { return true; }
    bool shouldReplace(const PendingAction& oldAction) const override;
    std::string actionId() const override { return std::string(kActionId); }
    std::string apiVersion() const override { return "2.0"; }
    JSONObject getActionParams() const override;
    using MergePendingAction::updatePlayer;
    // Replaces the stored board of the same id, or appends it.
    void updatePlayer(MergePlayer& mergePlayer) override;
};

}  // namespace bw
