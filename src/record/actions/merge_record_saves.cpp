#include "record/actions/merge_record_saves.h"

#include <algorithm>
#include <array>

namespace bw {

namespace {

struct SaveKind {
    MergeRecordSave kind;
    std::string_view actionId;
    std::string_view apiVersion;
    std::string_view key;
    RawPart MergePlayer::*field;
};

constexpr std::array<SaveKind, 9> kKinds = {{
    {MergeRecordSave::TutorialStatuses, "merge.tutorial.save", "1.0", "tutorialStatuses",
     &MergePlayer::tutorialStatuses},
    {MergeRecordSave::EnergyInfo, "merge.energy.save", "1.0", "energyInfo", &MergePlayer::energyInfo},
    {MergeRecordSave::ExperienceInfo, "merge.experience.save", "1.0", "experienceInfo", &MergePlayer::experienceInfo},
    {MergeRecordSave::StoreOffer, "merge.store.save-offer", "1.0", "storeOffer", &MergePlayer::storeOffer},
    {MergeRecordSave::KnownItems, "merge.table.know-items-save", "1.0", "knownItems", nullptr},
    {MergeRecordSave::DailyTasksStatus, "merge.dailytask.save", "1.0", "dailyTasksStatus",
     &MergePlayer::dailyTasksStatus},
    {MergeRecordSave::DailyTimerTaskStatus, "merge.dailytimertask.save", "1.0", "dailyTimerTaskStatus",
     &MergePlayer::dailyTimerTaskStatus},
    {MergeRecordSave::FlashSaleInfo, "merge.flashsale.save", "1.0", "flashSaleInfo", &MergePlayer::flashSaleInfo},
    {MergeRecordSave::Board, "merge.table.table-save", "2.0", "mergeTable", nullptr},
}};

const SaveKind& describe(MergeRecordSave kind) {
    return *std::find_if(kKinds.begin(), kKinds.end(), [&](const SaveKind& k) { return k.kind == kind; });
}

// A copy that shares no node with the original.
JSONObject copyOf(const JSONObject& obj) {
    return JSONObject::createFromString(obj.ToString());
}

}  // namespace

MergeRecordSaveAction::MergeRecordSaveAction(MergeRecordSave kind, const JSONObject& params)
    : kind_(kind), params_(copyOf(params)) {
    if (const auto state = params_.getObject(describe(kind).key))
        part_ = std::make_shared<RawJsonRecord>(copyOf(*state));
}

std::shared_ptr<MergeRecordSaveAction> MergeRecordSaveAction::ofPart(MergeRecordSave kind, const MergePlayer& player) {
    const SaveKind& described = describe(kind);
    JSONObject params;
    if (kind == MergeRecordSave::KnownItems)
        params.set(described.key, JSONArray::toArray(player.knownMergeItems));
    else if (described.field && player.*described.field)
        params.set(described.key, (player.*described.field)->json());
    return std::make_shared<MergeRecordSaveAction>(kind, params);
}

std::shared_ptr<MergeRecordSaveAction> MergeRecordSaveAction::ofBoard(const RawJsonRecord& storedBoard) {
    JSONObject params;
    params.set(describe(MergeRecordSave::Board).key, storedBoard.json());
    return std::make_shared<MergeRecordSaveAction>(MergeRecordSave::Board, params);
}

std::shared_ptr<MergeRecordSaveAction> MergeRecordSaveAction::ofState(MergeRecordSave kind, const JSONObject& state) {
    JSONObject params;
    params.set(describe(kind).key, state);
    return std::make_shared<MergeRecordSaveAction>(kind, params);
}

std::string MergeRecordSaveAction::actionId() const {
    return std::string(describe(kind_).actionId);
}

std::string MergeRecordSaveAction::apiVersion() const {
    return std::string(describe(kind_).apiVersion);
}

const std::string& MergeRecordSaveAction::boardId() const {
    if (!boardId_) boardId_ = part_ ? part_->json().getString("id").value_or("") : "";
    return *boardId_;
}

bool MergeRecordSaveAction::shouldReplace(const PendingAction& oldAction) const {
    const auto* older = dynamic_cast<const MergeRecordSaveAction*>(&oldAction);
    if (!older || older->kind_ != kind_) return false;
    return kind_ != MergeRecordSave::Board || older->boardId() == boardId();
}

std::string MergeRecordSaveAction::replacementKey() const {
    return kind_ == MergeRecordSave::Board ? boardId() : std::string();
}

void MergeRecordSaveAction::updatePlayer(MergePlayer& mergePlayer) {
    switch (kind_) {
        case MergeRecordSave::KnownItems:
            mergePlayer.knownMergeItems = JSONArray::readString(params_.getArray(describe(kind_).key));
            return;
        case MergeRecordSave::Board: {
            auto& tables = mergePlayer.mergeTables;
            const RawJsonRecord saved(part_ ? part_->json() : JSONObject());
            const auto same = std::find_if(tables.begin(), tables.end(), [&](const RawJsonRecord& table) {
                return table.json().getString("id").value_or("") == boardId();
            });
            if (same != tables.end())
                *same = saved;
            else
                tables.push_back(saved);
            return;
        }
        case MergeRecordSave::EnergyInfo: {
            // The bought energy stays as the record has it.
            const RawPart& current = mergePlayer.energyInfo;
            const std::int64_t bought = current ? current->json().getLong("boughtEnergy") : 0;
            const std::int64_t boughtTime = current ? current->json().getLong("boughtEnergyTime") : 0;
            mergePlayer.energyInfo = part_;
            if (part_) {
                part_->json().set("boughtEnergy", bought);
                part_->json().set("boughtEnergyTime", boughtTime);
            }
            return;
        }
        default:
            mergePlayer.*describe(kind_).field = part_;
    }
}

}  // namespace bw
