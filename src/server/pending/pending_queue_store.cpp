/*
 * Keeps the pending queue in storage as numbered members and writes only the differences. Loading
 * rebuilds the list of stored ids and numbers, and saving compares the holder's parcels with that
 * list, so load must come before the first save of an existing queue. The batch in flight always
 * precedes the waiting actions, which lets a single boundary number tell them apart. The boundary
 * is written after the members it describes.
 */
#include "server/pending/pending_queue_store.h"

#include "core/json/json_extensions.h"
#include "platform/engine/log.h"
#include "server/pending/pending_actions_player_holder.h"
#include "server/services/server_storage.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

namespace bw {
namespace {

constexpr std::string_view kActionsKey = "actions";
constexpr std::string_view kNonConfirmedKey = "nonConfirmed";

bool isMembersLayout(const JSONObject& record) {
    return record.getString(PendingQueueStore::kLayoutKey) == PendingQueueStore::kMembersLayout;
}

}  // namespace

PendingQueueStore::PendingQueueStore(IServerStorage& storage, std::string key)
    : storage_(storage), key_(std::move(key)) {}

std::optional<JSONObject> PendingQueueStore::load() {
    const std::optional<JSONObject> record = storage_.readRecord(key_);
    const auto members = storage_.readMembers(key_);
    stored_.clear();
    nonConfirmedBelow_.reset();
    // Continues past the highest stored number, even if that member is unreadable: after members 3
    // and 7 the next is 8.
    nextNumber_ = members.empty() ? 1 : members.rbegin()->first + 1;
    if (record && !isMembersLayout(*record)) {
        // As long as the record holds the whole queue, it is the source. Members beside it would
        // duplicate its parcels, so they are erased before the move.
        for (const auto& [number, member] : members) storage_.eraseMember(key_, number);
        moveIntoMembers(*record);
        storage_.flush();
    } else if (!record && members.empty()) {
        return std::nullopt;
    } else {
        if (!record) {
            engine::Log::error(fmt::format(
                "[PendingActions] The queue's layout record is missing; its {} stored parcels are taken as queued",
                members.size()));
        }
        const std::uint64_t below = record ? static_cast<std::uint64_t>(record->getLong(kNonConfirmedBelowKey)) : 0;
        // Stays unset when the layout record is missing, which makes the next save write one.
        // Until then a boundary of 0 puts every member among the actions.
        if (record) nonConfirmedBelow_ = below;
        JSONArray actions;
        JSONArray nonConfirmed;
        for (const auto& [number, member] : members) {
            if (!member) {
                engine::Log::error(fmt::format(
                    "[PendingActions] The stored parcel #{} cannot be read; it is kept in storage and left out",
                    number));
                // Not entered in stored_, so later saves never erase this member.
                continue;
            }
            (number < below ? nonConfirmed : actions).Add(*member);
            stored_.push_back({JsonExtensions::getGuid(*member, "id"), number});
        }
        JSONObject queue;
        queue.set(kActionsKey, actions);
        queue.set(kNonConfirmedKey, nonConfirmed);
        return queue;
    }
    return record;
}

void PendingQueueStore::moveIntoMembers(const JSONObject& wholeQueue) {
    std::uint64_t nonConfirmedBelow = 0;
    // The batch in flight goes first to get the lower numbers. Two such parcels and three actions,
    // numbered from 1, take 1 to 2 and 3 to 5, with the boundary at 3.
    for (const std::string_view list : {kNonConfirmedKey, kActionsKey}) {
        const std::optional<JSONArray> parcels = wholeQueue.getArray(list);
        if (!parcels) continue;
        for (int index = 0; index < parcels->Count(); ++index) {
            const std::optional<JSONObject> parcel = parcels->getObject(index);
            if (!parcel) {
                engine::Log::error(
                    fmt::format("[PendingActions] Stored \"{}\" entry {} is not a parcel; it is dropped", list, index));
                continue;
            }
            storage_.writeMember(key_, nextNumber_, *parcel);
            stored_.push_back({JsonExtensions::getGuid(*parcel, "id"), nextNumber_++});
        }
        if (list == kNonConfirmedKey && !stored_.empty()) nonConfirmedBelow = stored_.back().number + 1;
    }
    writeLayout(nonConfirmedBelow);
    engine::Log::log(fmt::format("[PendingActions] Moved {} stored parcels into one entry each", stored_.size()));
}

void PendingQueueStore::writeLayout(std::uint64_t nonConfirmedBelow) {
    JSONObject layout;
    layout.set(kLayoutKey, kMembersLayout);
    layout.set(kNonConfirmedBelowKey, static_cast<std::int64_t>(nonConfirmedBelow));
    storage_.writeRecord(key_, layout);
    // Remembered only after the write succeeds, so a failed write is tried again by the next save.
    nonConfirmedBelow_ = nonConfirmedBelow;
}

void PendingQueueStore::save(const PendingActions_PlayerHolder& holder) {
    const std::size_t inFlight = holder.notconfirmed_actions.size();
    std::vector<Stored> placed;
    placed.reserve(inFlight + holder.pending_actions.size());
    // The parcels are matched to the stored ones in order; a stored parcel passed over is erased. After the
    // first new parcel every later one is written anew, so that member numbers keep the queue's order.
    std::size_t cursor = 0;
    bool appending = false;
    // With A1, B2, C3 stored and A, C, D queued, A and C keep their numbers, B2 is erased and D
    // becomes 4. With A1, B2 stored and A, X, B queued, X becomes 3 and B is rewritten as 4,
    // because keeping B2 would put it before X.
    auto place = [&](const PendingActionParcel& parcel) {
        std::size_t match = cursor;
        if (!appending) {
            while (match < stored_.size() && stored_[match].id != parcel.id) ++match;
        }
        if (!appending && match < stored_.size()) {
            for (; cursor < match; ++cursor) storage_.eraseMember(key_, stored_[cursor].number);
            placed.push_back(stored_[cursor++]);
            return;
        }
        appending = true;
        storage_.writeMember(key_, nextNumber_, parcel.toJSON());
        // The number advances only after the write, so a failed write does not use it up.
        placed.push_back({parcel.id, nextNumber_++});
    };
    try {
        for (const auto& parcel : holder.notconfirmed_actions) place(parcel);
        for (const auto& parcel : holder.pending_actions) place(parcel);
        // Erases what the queue no longer holds, including old copies of parcels written anew
        // above.
        for (; cursor < stored_.size(); ++cursor) storage_.eraseMember(key_, stored_[cursor].number);
    } catch (const std::exception&) {
        // What is stored now: the parcels placed so far and the ones not yet reached.
        placed.insert(placed.end(), stored_.begin() + static_cast<std::ptrdiff_t>(cursor), stored_.end());
        // New members can precede older ones here: if erasing 1 fails after 3 was written, the
        // list is 3, 1, 2 and must return to member order for the next comparison.
        std::sort(placed.begin(), placed.end(), [](const Stored& a, const Stored& b) { return a.number < b.number; });
        stored_ = std::move(placed);
        throw;
    }
    stored_ = std::move(placed);
    // One past the last parcel in flight: a batch stored as 4 and 5 gives 6. Zero means no batch,
    // since numbering starts at 1.
    const std::uint64_t nonConfirmedBelow = inFlight == 0 ? 0 : stored_[inFlight - 1].number + 1;
    if (nonConfirmedBelow_ != nonConfirmedBelow) writeLayout(nonConfirmedBelow);
}

}  // namespace bw
