// Any text as the stored queue of the device: loading it never fails, every stored parcel is either queued
// or set aside, and the queue stored afterwards loads again as it is, with nothing more set aside.
//
// An object with a "members" list is stored in the per-parcel layout: the object itself as the layout record
// (readable or not), each object of the list as one member and each text as a member's stored text. An object
// with an "actions" or "nonConfirmed" list is also the whole-queue record of older builds.
#include "support/frame_loop.h"
#include "support/server/server_fixture.h"

#include "platform/engine/log.h"
#include "record/pending/pending_queue_store.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string_view>

namespace {

std::unique_ptr<bw::test::FrameLoop> loop;

// Parcels in a whole-queue list, or 1 for a list that is not an array (set aside whole).
int storedCount(const bw::JSONObject& record, std::string_view key) {
    if (!record.hasKey(key)) return 0;
    const auto parcels = record.getArray(key);
    return parcels ? parcels->Count() : 1;
}

bool isMembersLayout(const bw::JSONObject& record) {
    try {
        return record.getString(bw::PendingQueueStore::kLayoutKey) == bw::PendingQueueStore::kMembersLayout;
    } catch (const std::exception&) {
        return false;
    }
}

bool isWholeQueue(const bw::JSONObject& record) {
    return !isMembersLayout(record) && (record.hasKey("actions") || record.hasKey("nonConfirmed"));
}

void check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    bw::engine::Log::setStderrEnabled(false);
    loop = std::make_unique<bw::test::FrameLoop>();
    std::atexit([] { loop.reset(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace bw;
    const JSONObject stored(std::string_view(reinterpret_cast<const char*>(data), size));
    MemoryServerStorage storage;
    test::QueueFixture first(&storage);
    const std::string key = first.pending.storageKey();
    storage.writeRecord(key, stored);
    int expected = 0;
    if (const auto members = stored.getArray("members")) {
        std::uint64_t number = 1;
        for (int index = 0; index < members->Count(); ++index) {
            const json::NodePtr& member = (*members->root()->asArray())[static_cast<std::size_t>(index)];
            if (const auto object = JSONType::toObject(member)) {
                storage.writeMember(key, number++, *object);
            } else if (const auto text = member ? member->asString() : std::nullopt) {
                storage.writeMemberText(key, number++, std::string(*text));
            }
        }
        expected = static_cast<int>(number - 1);
    }
    if (isWholeQueue(stored)) {
        // The members written beside a whole-queue record are strays, which the move drops.
        expected = storedCount(stored, "actions") + storedCount(stored, "nonConfirmed");
    }
    storage.flush();

    loop->run(first.pending.prepareForUse());
    check(first.pending.isLoaded(), "the queue did not load");
    const int queued = first.pending.holder()->getPendingCount();
    const auto aside = static_cast<int>(storage.flushedCopy().readMembers(first.pending.setAsideKey()).size());
    check(first.pending.holder()->notconfirmed_actions.empty(), "a batch in flight after loading");
    check(queued + aside == expected, "a stored parcel was neither queued nor set aside");

    test::QueueFixture second(&storage);
    loop->run(second.pending.prepareForUse());
    check(second.pending.holder()->getPendingCount() == queued, "the stored queue does not load again");
    check(static_cast<int>(storage.readMembers(second.pending.setAsideKey()).size()) == aside,
          "loading again set more aside");
    return 0;
}
