/*
 * Stores the queue as one numbered member per parcel, plus a layout record with a boundary number:
 * members below it are the batch in flight, the others are waiting. Loading rebuilds both lists,
 * converts a record that still holds the whole queue, and sets aside entries that cannot be sent.
 * Saving compares the holder with stored_, the list of what storage holds, and writes the
 * difference. It relies on the list and the counters that loading sets up, and on member numbers
 * rising in queue order.
 */
#include "record/pending/pending_queue_store.h"

#include "core/json/json_extensions.h"
#include "platform/engine/log.h"
#include "platform/json/parser.h"
#include "platform/json/printer.h"
#include "record/pending/parcel_checks.h"
#include "record/pending/pending_actions_player_holder.h"
#include "record/services/server_storage.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace bw {
namespace {

constexpr std::string_view kActionsKey = "actions";
constexpr std::string_view kNonConfirmedKey = "nonConfirmed";

// Stored values of the wrong kind read as absent: the queue is still loaded, and a bad parcel is the reader's
// to handle.
bool isMembersLayout(const JSONObject& record) {
    try {
        return record.getString(PendingQueueStore::kLayoutKey) == PendingQueueStore::kMembersLayout;
    } catch (const std::exception&) {
        return false;
    }
}

// The older layout always holds its lists.
bool isWholeQueue(const JSONObject& record) {
    return !isMembersLayout(record) && (record.hasKey(kActionsKey) || record.hasKey(kNonConfirmedKey));
}

// A negative boundary or one that throws gives 0, with which each member counts as waiting and
// none as in flight.
std::uint64_t nonConfirmedBelow(const JSONObject& layout) {
    try {
        return static_cast<std::uint64_t>(
            std::max<std::int64_t>(0, layout.getLong(PendingQueueStore::kNonConfirmedBelowKey)));
    } catch (const std::exception&) {
        return 0;
    }
}

// None both for text that does not parse and for valid JSON of another kind, such as a list.
std::optional<JSONObject> objectOf(const std::string& text) {
    const json::ParseResult parsed = json::parse(text);
    if (!parsed.ok() || !parsed.root || parsed.root->kind() != json::NodeKind::Object) return std::nullopt;
    return JSONObject(parsed.root);
}

// Why the stored object cannot be sent as a parcel, or none when it can.
std::optional<std::string> whyUnsendable(const JSONObject& parcel) {
    // A trial read: a field of the wrong kind throws, and the message becomes the reason. A parcel
    // that reads must still pass the form check.
    try {
        return parcelFormRefusal(JSONObject::read<PendingActionParcel>(parcel));
    } catch (const std::exception& failure) {
        return failure.what();
    }
}

// Callers pass parcels that whyUnsendable has accepted, so the empty GUID is only a fallback.
crypto::Guid parcelId(const JSONObject& parcel) {
    try {
        return JsonExtensions::getGuid(parcel, "id");
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

PendingQueueStore::PendingQueueStore(IServerStorage& storage, std::string key)
    : storage_(storage), key_(std::move(key)) {}

std::optional<JSONObject> PendingQueueStore::load() {
    const std::optional<JSONObject> record = storage_.readRecord(key_);
    const auto members = storage_.readMembers(key_);
    const auto setAsideMembers = storage_.readMembers(setAsideKey());
    stored_.clear();
    nonConfirmedBelow_.reset();
    needsFullSave_ = false;
    // Numbering goes on after the highest member, unreadable ones included, so new parcels sort
    // last: after 3, 4 and 7 comes 8.
    nextNumber_ = members.empty() ? 1 : members.rbegin()->first + 1;
    nextSetAsideNumber_ = setAsideMembers.empty() ? 1 : setAsideMembers.rbegin()->first + 1;
    if (record && isWholeQueue(*record)) {
        // A move writes its members before it replaces the record, so members beside a whole queue
        // come from a move that did not finish. Kept, they would queue the same parcels twice.
        for (const auto& [number, member] : members) storage_.eraseMember(key_, number);
        JSONObject queue = moveIntoMembers(*record);
        storage_.flush();
        return queue;
    }
    const bool layoutReads = record && isMembersLayout(*record);
    if (!layoutReads && (record || !members.empty())) {
        engine::Log::error(
            fmt::format("[PendingActions] The queue's layout record {}; its {} stored parcels are taken as queued",
                        record ? "does not read" : "is missing", members.size()));
    }
    // None means that nothing is stored; a layout that reads but has no members gives an empty
    // queue instead.
    if (members.empty() && !layoutReads) return std::nullopt;
    const std::uint64_t below = layoutReads ? nonConfirmedBelow(*record) : 0;
    // Stays unset when the layout does not read, which makes the next save write a new one.
    if (layoutReads) nonConfirmedBelow_ = below;
    JSONArray actions;
    JSONArray nonConfirmed;
    bool setAnyAside = false;
    for (const auto& [number, text] : members) {
        // Such a member is not entered into stored_, so later saves neither match nor erase it.
        if (!text) {
            engine::Log::error(fmt::format(
                "[PendingActions] The stored parcel #{} cannot be read; it is kept in storage and left out", number));
            continue;
        }
        const std::optional<JSONObject> member = objectOf(*text);
        if (const auto failure = member ? whyUnsendable(*member) : "not a JSON object") {
            // The member is erased only once its copy is set aside; if that fails it stays and is
            // tried again at the next load.
            if (setAside(*text, fmt::format("unreadable stored parcel #{}: {}", number, *failure))) {
                storage_.eraseMember(key_, number);
                setAnyAside = true;
            }
            continue;
        }
        (number < below ? nonConfirmed : actions).Add(*member);
        // Members come in rising number, so stored_ lists the batch in flight and then the queue,
        // the order in which save walks the holder. With a boundary of 5, members 3 and 4 are in
        // flight, 5 and 6 waiting.
        stored_.push_back({parcelId(*member), number});
    }
    if (setAnyAside) storage_.flush();
    JSONObject queue;
    queue.set(kActionsKey, actions);
    queue.set(kNonConfirmedKey, nonConfirmed);
    return queue;
}

// The in-flight list goes first and gets the lower numbers, so that one boundary can split the
// members. The layout is written last: a move that throws earlier leaves the whole-queue record in
// place, and the next load starts over from it.
JSONObject PendingQueueStore::moveIntoMembers(const JSONObject& wholeQueue) {
    std::uint64_t inFlightBelow = 0;
    JSONObject queue;
    for (const std::string_view list : {kNonConfirmedKey, kActionsKey}) {
        JSONArray moved;
        const std::optional<JSONType> listValue = wholeQueue.get(list);
        const std::optional<JSONArray> parcels = wholeQueue.getArray(list);
        // A value that is present but not a list is set aside whole; an absent one counts as
        // empty.
        if (listValue && !parcels &&
            !setAside(json::print(listValue->node()), fmt::format("unreadable stored \"{}\" list", list)))
            throw std::runtime_error("an unreadable stored list could not be set aside");
        for (int index = 0; parcels && index < parcels->Count(); ++index) {
            const json::NodePtr& element = (*parcels->root()->asArray())[static_cast<std::size_t>(index)];
            const std::optional<JSONObject> parcel = JSONType::toObject(element);
            const std::optional<std::string> failure = parcel ? whyUnsendable(*parcel) : "not an object";
            if (failure) {
                // The whole record stays as it was unless every entry is kept.
                if (!setAside(json::print(element),
                              fmt::format("unreadable stored \"{}\" entry {}: {}", list, index, *failure)))
                    throw std::runtime_error("an unreadable stored parcel could not be set aside");
                continue;
            }
            storage_.writeMember(key_, nextNumber_, *parcel);
            stored_.push_back({parcelId(*parcel), nextNumber_++});
            moved.Add(*parcel);
        }
        // stored_ holds only in-flight parcels at this point. Numbers 1 and 2 give the boundary 3;
        // with none it stays 0.
        if (list == kNonConfirmedKey && !stored_.empty()) inFlightBelow = stored_.back().number + 1;
        queue.set(list, moved);
    }
    writeLayout(inFlightBelow);
    engine::Log::log(fmt::format("[PendingActions] Moved {} stored parcels into one entry each", stored_.size()));
    return queue;
}

// A failed write is answered with false, not thrown, so that the caller can keep the original. The
// number advances only after a write that succeeded.
bool PendingQueueStore::setAside(const std::string& storedText, std::string_view description) {
    JSONObject entry;
    // Kept as a string, since the text may not be JSON at all.
    entry.set("stored", storedText);
    entry.set("reason", description);
    try {
        storage_.writeMember(setAsideKey(), nextSetAsideNumber_, entry);
    } catch (const std::exception& failure) {
        engine::Log::error(
            fmt::format("[PendingActions] Setting aside the {} failed: {}", description, failure.what()));
        return false;
    }
    ++nextSetAsideNumber_;
    engine::Log::error(
        fmt::format("[PendingActions] The {} is set aside under {} and not sent", description, setAsideKey()));
    return true;
}

void PendingQueueStore::writeLayout(std::uint64_t nonConfirmedBelow) {
    JSONObject layout;
    layout.set(kLayoutKey, kMembersLayout);
    layout.set(kNonConfirmedBelowKey, static_cast<std::int64_t>(nonConfirmedBelow));
    storage_.writeRecord(key_, layout);
    // Remembered only after the write, so that after a throwing one the boundaries still differ
    // and the next save tries again.
    nonConfirmedBelow_ = nonConfirmedBelow;
}

// Example: with A, B, C stored and B, C, D in the holder, A is erased, B and C keep their members,
// and only D is written.
void PendingQueueStore::save(const PendingActions_PlayerHolder& holder) {
    const std::size_t inFlight = holder.notconfirmed_actions.size();
    std::vector<Stored> placed;
    placed.reserve(inFlight + holder.pending_actions.size());
    // The parcels are matched to the stored ones in order; a stored parcel passed over is erased. After the
    // first new parcel every later one is written anew, so that member numbers keep the queue's order.
    std::size_t cursor = 0;
    bool appending = false;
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
        // With A, B stored and N, A in the holder, N has no match, so A is written again behind
        // it. The last loop erases the old A and B, after the new copies are written.
        appending = true;
        storage_.writeMember(key_, nextNumber_, parcel.toJSON());
        placed.push_back({parcel.id, nextNumber_++});
    };
    try {
        for (const auto& parcel : holder.notconfirmed_actions) place(parcel);
        for (const auto& parcel : holder.pending_actions) place(parcel);
        for (; cursor < stored_.size(); ++cursor) storage_.eraseMember(key_, stored_[cursor].number);
    } catch (const std::exception&) {
        // What is stored now: the parcels placed so far and the ones not yet reached.
        placed.insert(placed.end(), stored_.begin() + static_cast<std::ptrdiff_t>(cursor), stored_.end());
        // New parcels have higher numbers than the stored ones not yet reached, yet stand before
        // them here. The next save matches in number order, so that order is restored.
        std::sort(placed.begin(), placed.end(), [](const Stored& a, const Stored& b) { return a.number < b.number; });
        stored_ = std::move(placed);
        needsFullSave_ = true;
        throw;
    }
    stored_ = std::move(placed);
    // The in-flight parcels lead stored_, so the last of them sets the boundary: numbers 7 and 8
    // give 9.
    const std::uint64_t nonConfirmedBelow = inFlight == 0 ? 0 : stored_[inFlight - 1].number + 1;
    if (nonConfirmedBelow_ != nonConfirmedBelow) {
        // Raised before the layout write and cleared after it, so a throwing write sends the next
        // saveQueued down the full path.
        needsFullSave_ = true;
        writeLayout(nonConfirmedBelow);
    }
    needsFullSave_ = false;
}

void PendingQueueStore::saveQueued(const PendingActions_PlayerHolder& holder,
                                   const std::vector<crypto::Guid>& replaced) {
    const PendingActions_PlayerHolder::Parcels& queued = holder.pending_actions;
    // An unset boundary means there is no usable layout record yet; the full save writes it.
    if (needsFullSave_ || !nonConfirmedBelow_) return save(holder);
    try {
        for (const auto& id : replaced) eraseStored(id);
        // A total below the stored count, or more new parcels than the queue holds, shows that the
        // lists disagree; save then matches them by id.
        const std::size_t length = holder.notconfirmed_actions.size() + queued.size();
        // The parcels after the stored ones are the new ones.
        if (length < stored_.size() || length - stored_.size() > queued.size()) return save(holder);
        // With 1 in flight, 6 queued and 5 stored, 2 are new, so writing starts at index 4 of the
        // queue.
        for (std::size_t index = queued.size() - (length - stored_.size()); index < queued.size(); ++index) {
            storage_.writeMember(key_, nextNumber_, queued[index].toJSON());
            stored_.push_back({queued[index].id, nextNumber_++});
        }
    } catch (const std::exception&) {
        // Part of the change may be stored already, and stored_ reflects it, so a full save can do
        // the rest.
        needsFullSave_ = true;
        throw;
    }
}

void PendingQueueStore::eraseStored(const crypto::Guid& id) {
    const auto newest =
        std::find_if(stored_.rbegin(), stored_.rend(), [&](const Stored& stored) { return stored.id == id; });
    // A parcel queued and replaced between two saves was never stored, so an unknown id is no
    // error.
    if (newest == stored_.rend()) return;
    // Storage goes first: if it throws, stored_ still lists the member.
    storage_.eraseMember(key_, newest->number);
    stored_.erase(std::next(newest).base());
}

}  // namespace bw
